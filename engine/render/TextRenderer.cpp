/*
 * Measures a text for its bounds and hands it to the draw context, in screen pixels or world
 * units; scale enters by magnitude, so a negative one does not give a negative size.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Font.h"

namespace engine {

// Anchors count row by row in threes from the upper left: value 4 is column 1, row 1, which shifts
// a 10 x 4 box by (-5, -2).
Vector2 TextAnchorOffset(TextAnchor anchor, float width, float height) {
  const int a = static_cast<int>(anchor);
  const int column = a % 3, row = a / 3;  // row 0 = upper
  return {-width * 0.5f * static_cast<float>(column), -height * 0.5f * static_cast<float>(2 - row)};
}

Rect TextRenderer::bounds() const {
  const Vector3 p = transform()->position();
  float w = 0.0f, h = 0.0f;
  if (text_.empty() || !Font::Measure(text_, fontSize_, w, h)) return Rect(p.x, p.y, 0.0f, 0.0f);
  const Vector3 scale = transform()->lossyScale();
  const float unit = screenSpace_ ? 1.0f : characterSize_;
  w *= unit * std::abs(scale.x);
  h *= unit * std::abs(scale.y);
  const Vector2 o = TextAnchorOffset(anchor_, w, h);
  if (transform()->angle() == 0.0f) return Rect(p.x + o.x, p.y + o.y, w, h);
  // Turned text: the circle around the box is a safe bound.
  const float r = std::sqrt(w * w + h * h);
  // The anchor may be a corner, so the far corner can lie a whole diagonal away: 3 x 4 text gives
  // r = 5 and a box 10 wide.
  return Rect(p.x - r, p.y - r, 2.0f * r, 2.0f * r);
}

void TextRenderer::Render(DrawContext& context) {
  if (text_.empty() || !Font::available()) return;
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  const float s = std::abs(scale.y);
  if (screenSpace_) {
    const Vector3 p = t->position();
    context.ScreenText({p.x, p.y}, text_, fontSize_, anchor_, drawColor(), s);
  } else {
    context.Text(t->position(), text_, fontSize_, characterSize_ * s, anchor_, drawColor(), t->angle());
  }
}

}  // namespace engine
