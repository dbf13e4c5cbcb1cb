/*
 * Runs a coroutine that blends the target out, optionally waits and blends it back, moving it once
 * per physics step. A play passes through CustomPlay and StartAnimation to MoveElement, while the
 * derived class supplies the end points through Determine and the motion through BeginBlend and
 * ApplyBlend. The routine handle is the shared state: it tells whether an animation is running,
 * and a reset stops it.
 */
#include "gameplay/track/feedback/BaseRoadFeedback.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace flipride {

namespace {
// Below this a blend starts in the same physics step as its play.
constexpr float kImmediateLength = 0.03f;
// A progress this close to 1 is the end (sums of step lengths drift).
constexpr double kProgressSlack = 1e-6;
}  // namespace

float BaseRoadFeedback::FeedbackDuration() const { return animationLength + std::max(autoResetTime, 0.0f); }

void BaseRoadFeedback::SetFeedbackDuration(float seconds) { animationLength = seconds; }

float BaseRoadFeedback::PhysicsStepLength() { return engine::Time::fixedDeltaTime(); }

void BaseRoadFeedback::Initialization() {
  if (!active) return;
  if (!target) {
    ZK::DevLog::LogError(owner(), LogCategory(), "No target was set!");
    return;
  }
  if (!DeterminesOnPlay()) Determine();
}

void BaseRoadFeedback::CustomPlay(engine::Vector3 /*position*/, float /*intensity*/) {
  if (!active || (routine.IsRunning() && !AllowAdditivePlays) || !target) return;
  if (DeterminesOnPlay()) Determine();
  StartAnimation();
}

void BaseRoadFeedback::StartAnimation() {
  if (owner() == nullptr) return;
  // An additive play replaces the running animation instead of stacking a second one on the same
  // body.
  owner()->StopRoutine(routine);
  routine = owner()->StartRoutine(MoveElement());
}

void BaseRoadFeedback::ResetAnimation() {
  if (owner() != nullptr) owner()->StopRoutine(routine);
  routine.Reset();
  // When the end points are taken on play there may be no start yet, so the body is left where it
  // is.
  if (!DeterminesOnPlay() && target) PutBack();
}

engine::Routine BaseRoadFeedback::MoveElement() {
  co_await Blend(true);
  if (autoResetTime > 0.0f) {
    co_await engine::WaitForSeconds{autoResetTime};
    co_await Blend(false);
  }
  routine.Reset();
}

engine::Routine BaseRoadFeedback::Blend(bool outward) {
  BeginBlend(outward);
  double progress = 0.0;
  if (animationLength > kImmediateLength) co_await engine::WaitForFixedUpdate{};
  while (progress < 1.0) {
    const float length = animationLength;
    // With a length of 0.1 and physics steps of 0.02, progress grows by 0.2 and ends on the fifth
    // pass; a zero length ends on the first.
    progress = length > 0.0f ? progress + static_cast<double>(PhysicsStepLength()) / length : 1.0;
    if (progress >= 1.0 - kProgressSlack) progress = 1.0;
    const float k = std::clamp(lerpCurve.Evaluate(static_cast<float>(progress)), 0.0f, 1.0f);
    // ApplyBlend in the derived classes relies on this check, since the target can go away between
    // physics steps.
    if (target) ApplyBlend(outward, k);
    co_await engine::WaitForFixedUpdate{};
  }
}

}  // namespace flipride
