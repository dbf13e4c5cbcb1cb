#pragma once

#include <string>

#include "engine/asset/Fields.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

// How the weight of the incoming camera grows over a blend.
enum class CameraBlendStyle {
  Cut = 0,
  EaseInOut = 1,
  EaseIn = 2,
  EaseOut = 3,
  HardIn = 4,
  HardOut = 5,
  Linear = 6,
  Custom = 7
};
ENGINE_ENUM_NAMES(CameraBlendStyle, Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom)

// A blend between two virtual cameras: a style and a duration in seconds.
// A cut (style Cut, or a duration of 0 or less) switches at once.
struct CameraBlendDefinition {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 2.0f;
  // Used by the Custom style: weight over normalised time [0, 1].
  AnimationCurve customCurve;

  CameraBlendDefinition() = default;
  CameraBlendDefinition(CameraBlendStyle s, float t) : style(s), time(t) {}
  static CameraBlendDefinition CutBlend() { return {CameraBlendStyle::Cut, 0.0f}; }

  bool IsCut() const { return style == CameraBlendStyle::Cut || !(time > 0.0f); }
  // The incoming camera's weight at `elapsed` seconds into the blend, in
  // [0, 1]; 1 from the end of the blend on.
  float Weight(float elapsed) const;

  template <class V>
  void Fields(V& v) {
    v("style", style);
    v("time", time);
    v("customCurve", customCurve);
  }
};

// A blend the brain uses between two named cameras instead of its default;
// an empty name stands for any camera.
struct CameraCustomBlend {
  std::string from;
  std::string to;
  CameraBlendDefinition blend;

  template <class V>
  void Fields(V& v) {
    v("from", from);
    v("to", to);
    v("blend", blend);
  }
};

}  // namespace engine
