#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeSprite.h"

namespace engine {

// Draws a shape sprite in the object's space, tinted by `color` and the
// material's tint; colour slots of the sprite read this renderer's
// properties (property block, then material).
//
//   { "type": "ShapeSpriteRenderer", "sprite": "Gem", "sortingLayerName": "Pickups" }
class ShapeSpriteRenderer : public Renderer {
 public:
  Ref<ShapeSprite> sprite;
  Color color = Color::white();
  bool flipX = false;

  Rect bounds() const override;
  void Render(DrawContext& context) override;

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("sprite", sprite);
    v("color", color);
    v("flipX", flipX);
  }
};

}  // namespace engine
