/*
 * Draws an image as coloured polygons. Populate fits the area to the rectangle, works out which
 * convex pieces of it a fill leaves visible, and sends the outlines of the sprite, or of a plain
 * rectangle without one, through a shared lambda that clips them to those pieces. The colour of
 * each sprite outline is multiplied by the graphic's draw colour.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSlicing.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

namespace {

using uigeometry::Polygon;

// The convex pieces of `area` that a fill shows; empty for nothing shown.
std::vector<Polygon> FillPieces(const Rect& area, FillMethod method, int origin, bool clockwise, float amount) {
  if (amount >= 1.0f) return {uigeometry::RectOutline(area)};
  if (amount <= 0.0f) return {};
  switch (method) {
    case FillMethod::Horizontal: {
      const float w = area.width * amount;
      // Origin 1 anchors the fill at the far edge: a width of 200 filled to 0.25 shows the last 50
      // units.
      const float x = origin == 1 ? area.xMax() - w : area.xMin();
      return {uigeometry::RectOutline(Rect(x, area.y, w, area.height))};
    }
    case FillMethod::Vertical: {
      const float h = area.height * amount;
      const float y = origin == 1 ? area.yMax() - h : area.yMin();
      return {uigeometry::RectOutline(Rect(area.x, y, area.width, h))};
    }
    case FillMethod::Radial360:
      return uigeometry::RadialFillPieces(area, amount, origin, clockwise);
  }
  return {};
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

Rect Image::DrawArea() const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return {};
  Rect r = rt->rect();
  const Sprite* s = activeSprite();
  // The negated comparisons also turn away NaN, so neither division below can meet a zero or
  // invalid divisor.
  if (!preserveAspect || s == nullptr || !(s->aspect > 0.0f) || !(r.height > 0.0f)) return r;
  // The centre is taken before the size changes, so the shrunken area stays centred: 200 by 100
  // with aspect 1 becomes 100 by 100, with 50 free on either side.
  const Vector2 c = r.center();
  if (r.width / r.height > s->aspect) {
    r.width = r.height * s->aspect;
  } else {
    r.height = r.width / s->aspect;
  }
  r.SetCenter(c);
  return r;
}

void Image::Populate(UIDrawContext& context) {
  const Rect area = DrawArea();
  // Types other than Filled ignore the stored fill amount and are drawn whole.
  const float amount = type == ImageType::Filled ? Mathf::Clamp01(fillAmount_) : 1.0f;
  const std::vector<Polygon> pieces = FillPieces(area, fillMethod, fillOrigin, fillClockwise, amount);
  if (pieces.empty()) return;
  const Color base = DrawColor(context.groupAlpha());
  const Transform& space = *transform();
  const bool whole = amount >= 1.0f;
  auto fill = [&](const Polygon& outline, Color color) {
    if (whole) {
      context.FillPolygon(space, outline, color);
      return;
    }
    // A partial fill may consist of several convex pieces, so each outline is clipped and drawn
    // once per piece.
    for (const Polygon& piece : pieces) context.FillPolygon(space, uigeometry::ClipToConvex(outline, piece), color);
  };
  if (const Sprite* s = activeSprite(); s && (type == ImageType::Sliced || type == ImageType::Tiled)) {
    auto visit = [&](const std::vector<Vector2>& outline, Color c) { fill(outline, c * base); };
    if (type == ImageType::Sliced) {
      uislicing::ForEachSlicedOutline(*s, area, visit);
    } else {
      uislicing::ForEachTiledOutline(*s, area, visit);
    }
    return;
  }
  // Filled sprites come through here too, with the clipping left to the lambda.
  if (const Sprite* s = activeSprite()) {
    s->ForEachOutline(area, [&](const std::vector<Vector2>& outline, Color c) { fill(outline, c * base); });
    return;
  }
  fill(cornerRadius > 0.0f ? uigeometry::RoundedRectOutline(area, cornerRadius) : uigeometry::RectOutline(area), base);
}

}  // namespace engine
