/*
 * Turns the time elapsed in a blend into the incoming camera's weight by easing normalised time.
 */
#include "engine/render/CameraBlend.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {

float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float CameraBlendDefinition::Weight(float elapsed) const {
  if (IsCut()) return 1.0f;
  // IsCut has already ruled out a zero, negative or NaN time. One second of two gives t = 0.5:
  // EaseIn 0.25, EaseOut 0.75, HardIn 0.125.
  const float t = Mathf::Clamp01(elapsed / time);
  switch (style) {
    case CameraBlendStyle::EaseInOut:
      return SmoothStep(t);
    case CameraBlendStyle::EaseIn:
      return t * t;
    case CameraBlendStyle::EaseOut:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case CameraBlendStyle::HardIn:
      return t * t * t;
    case CameraBlendStyle::HardOut:
      return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    case CameraBlendStyle::Custom:
      // An empty curve falls back to linear, and the clamp cuts off a curve's overshoot.
      return customCurve.length() == 0 ? t : Mathf::Clamp01(customCurve.Evaluate(t));
    case CameraBlendStyle::Linear:
    case CameraBlendStyle::Cut:
      break;
  }
  return t;
}

}  // namespace engine
