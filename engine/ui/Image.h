#pragma once

#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
ENGINE_ENUM_NAMES(ImageType, Simple, Sliced, Tiled, Filled)

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
ENGINE_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial360)

// A rectangle of the UI filled in its colour (with rounded corners when
// `cornerRadius` is set), or showing its sprite stretched over the rectangle
// (or fitted, keeping the sprite's shape, with `preserveAspect`). A filled
// image shows `fillAmount` (kept within 0..1) of itself: from the left
// (origin 0) or right (1), from the bottom (0) or top (1), or as a pie from
// the bottom, right, top or left (0..3), clockwise unless told otherwise.
// A sliced image keeps its sprite's border at its natural size and
// stretches the middle; a tiled one repeats the sprite at about its natural
// size (see Sprite). An override sprite, set by code, shows instead of the
// sprite.
class Image : public Graphic {
 public:
  template <class V>
  void Fields(V& v) {
    Graphic::Fields(v);
    v("sprite", sprite);
    v("imageType", type);  // "type" names the component in files
    v("fillMethod", fillMethod);
    v("fillOrigin", fillOrigin);
    v("fillClockwise", fillClockwise);
    v("fillAmount", fillAmount_);
    v("preserveAspect", preserveAspect);
    v("cornerRadius", cornerRadius, FieldFlags::NonNegative);
  }

  Ref<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float cornerRadius = 0.0f;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  Sprite* overrideSprite() const { return overrideSprite_.Get(); }
  // Null shows `sprite` again.
  void SetOverrideSprite(Sprite* s) { overrideSprite_ = s; }
  Sprite* activeSprite() const { return overrideSprite_ ? overrideSprite_.Get() : sprite.Get(); }

  // The area the picture covers inside the rectangle (local space).
  Rect DrawArea() const;

  void Populate(UIDrawContext& context) override;

 private:
  float fillAmount_ = 1.0f;
  Ref<Sprite> overrideSprite_;
};

}  // namespace engine
