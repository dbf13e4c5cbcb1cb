/*
 * Draws the graphic's rectangle as one textured quad, taking each corner to the screen through the
 * Transform.
 */
#include "engine/ui/RawImage.h"

#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void RawImage::Populate(UIDrawContext& context) {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return;
  const Color color = DrawColor(context.groupAlpha());
  if (color.a <= 0.0f) return;
  const Rect r = rt->rect();
  const Transform& space = *transform();
  // Texture places run down from the top; uvRect runs up from the bottom.
  const float u0 = uvRect.xMin(), u1 = uvRect.xMax(), v0 = 1.0f - uvRect.yMin(), v1 = 1.0f - uvRect.yMax();
  DrawCommand c;
  c.kind = DrawCommand::Kind::Geometry;
  c.color = color;
  c.antialias = false;
  if (texture_) c.texture = texture_->name();
  // With uvRect at y 0 and height 0.5, v0 is 1 and v1 is 0.5, so the lower half of the picture
  // fills the rectangle.
  c.vertices = {{context.ToScreen(space, {r.xMin(), r.yMin()}), color, {u0, v0}},
                {context.ToScreen(space, {r.xMax(), r.yMin()}), color, {u1, v0}},
                {context.ToScreen(space, {r.xMax(), r.yMax()}), color, {u1, v1}},
                {context.ToScreen(space, {r.xMin(), r.yMax()}), color, {u0, v1}}};
  // Two triangles sharing the diagonal from lower left to upper right.
  c.indices = {0, 1, 2, 0, 2, 3};
  context.Screen(std::move(c));
}

}  // namespace engine
