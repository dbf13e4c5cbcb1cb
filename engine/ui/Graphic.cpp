/*
 * Keeps a graphic's tint, fades it frame by frame and tests points against its rectangle. A fade
 * stores its end points, and Update derives the tint from the elapsed time until it arrives.
 */
#include "engine/ui/Graphic.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Graphic::SetTint(Color c) {
  // A tint set directly wins over a running fade, which would otherwise overwrite it at the next
  // Update.
  fading_ = false;
  tint_ = c;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  if (!useAlpha) target.a = tint_.a;
  // Zero, negative and NaN durations all land here, so Update never divides by such a value.
  if (!(duration > 0.0f)) {
    SetTint(target);
    return;
  }
  fadeFrom_ = tint_;
  fadeTo_ = target;
  fadeDuration_ = duration;
  fadeElapsed_ = 0.0f;
  fadeUnscaled_ = ignoreTimeScale;
  fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color target = tint_;
  target.a = alpha;
  CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::Update() {
  if (!fading_) return;
  fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
  const float t = Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
  tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
  if (t >= 1.0f) fading_ = false;
}

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = color_ * tint_;
  c.a *= groupAlpha;
  return c;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  const RectTransform* rect = rectTransform();
  return rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

}  // namespace engine
