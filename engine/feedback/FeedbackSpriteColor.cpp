/*
 * Blends a sprite from startColor_ to toColor on each routine step, with the count of passes over
 * the duration deciding where a loop stands. The start colour is captured by the first play,
 * outlasts stops and replays, and is written back and released by a reset.
 */
#include "engine/feedback/FeedbackSpriteColor.h"

#include <algorithm>
#include <cmath>

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {

void FeedbackSpriteColor::CustomPlay(Vector3 /*position*/, float /*intensity*/) {
  ShapeRenderer* sprite = target.Get();
  if (sprite == nullptr || owner() == nullptr) return;
  owner()->StopRoutine(routine_);
  // A replay starts from the colour the first play started from.
  if (!started_) startColor_ = useFromColor ? fromColor : sprite->color();
  started_ = true;
  routine_ = owner()->StartRoutine(Tween());
}

void FeedbackSpriteColor::CustomStop(Vector3 /*position*/, float /*intensity*/) {
  if (owner() != nullptr) owner()->StopRoutine(routine_);
  routine_.Reset();
}

void FeedbackSpriteColor::CustomReset() {
  CustomStop(Vector3{}, 1.0f);
  if (ShapeRenderer* sprite = target.Get(); sprite != nullptr && started_) sprite->SetColor(startColor_);
  started_ = false;
}

Color FeedbackSpriteColor::ColorAt(float t) const {
  const float k = std::clamp(curve.Evaluate(std::clamp(t, 0.0f, 1.0f)), 0.0f, 1.0f);
  return Color::Lerp(startColor_, toColor, k);
}

Routine FeedbackSpriteColor::Tween() {
  float elapsed = 0.0f;
  while (true) {
    const float pass = duration > 0.0f ? elapsed / duration : 1.0f;
    if (loop == FeedbackLoop::Once && pass >= 1.0f) break;
    // With a duration of 2, elapsed 5 gives pass 2.5 and t 0.5. At elapsed 3.5, pass 1.75 lies in
    // an odd pass, so ping-pong turns t from 0.75 into 0.25.
    float t = pass - std::floor(pass);
    if (loop == FeedbackLoop::PingPong && static_cast<long long>(std::floor(pass)) % 2 == 1) t = 1.0f - t;
    if (ShapeRenderer* sprite = target.Get()) sprite->SetColor(ColorAt(t));
    co_await NextStep();
    elapsed += StepDelta();
    // Without a duration pass stays at 1 and a loop would never progress, so it ends after one
    // step.
    if (duration <= 0.0f && loop != FeedbackLoop::Once) break;
  }
  if (ShapeRenderer* sprite = target.Get()) sprite->SetColor(ColorAt(1.0f));
  routine_.Reset();
}

}  // namespace engine
