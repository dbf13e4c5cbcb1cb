/*
 * Draws the referenced shape sprite in the object's space; with none set, nothing is drawn.
 */
#include "engine/render/ShapeSpriteRenderer.h"

#include "engine/object/Transform.h"

namespace engine {

Rect ShapeSpriteRenderer::bounds() const {
  if (!sprite) {
    // The bounds shrink to a zero-size box at the object.
    const Vector3 p = transform()->position();
    return Rect(p.x, p.y, 0.0f, 0.0f);
  }
  return ShapeSpriteWorldBounds(*sprite, *transform());
}

void ShapeSpriteRenderer::Render(DrawContext& context) {
  if (sprite) DrawShapeSprite(context, *sprite, *this, *transform(), color * tint(0), flipX);
}

}  // namespace engine
