#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
ENGINE_ENUM_NAMES(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

// Sets its canvas's scale factor every frame: a constant one, or the one
// that fits `referenceResolution` to the screen, blending (in log space)
// between matching the width (0) and the height (1).
class CanvasScaler : public UIBehaviour {
 public:
  template <class V>
  void Fields(V& v) {
    v("uiScaleMode", uiScaleMode);
    v("scaleFactor", scaleFactor, FieldFlags::Positive);
    v("referenceResolution", referenceResolution, FieldFlags::Positive);
    v("matchWidthOrHeight", matchWidthOrHeight);
  }

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;
  Vector2 referenceResolution{800.0f, 600.0f};
  float matchWidthOrHeight = 0.0f;

  void OnEnable() override { Handle(); }
  void Update() override { Handle(); }
  // The factor for a screen of this size.
  float ScaleFor(Vector2 screenSize) const;
  void Handle();
};

}  // namespace engine
