/*
 * Turns a target by computing each angle afresh from initialAngle_, so rounding errors do not
 * build up over the steps. Initialisation and additive plays fill that angle, AngleAt builds on it
 * and a reset writes it back. The journey time runs up to the duration, or down to zero when
 * played backwards, and a closing write puts the target exactly at the end.
 */
#include "engine/feedback/FeedbackRotation.h"

#include <algorithm>

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"

namespace engine {

void FeedbackRotation::Initialization() { GetInitialRotation(); }

void FeedbackRotation::CustomPlay(Vector3 /*position*/, float /*intensity*/) {
  if (!animateRotationTarget || owner() == nullptr) return;
  owner()->StopRoutine(routine_);
  // An additive replay in mid-turn takes the angle reached so far as its new start.
  if (mode == FeedbackRotationMode::Additive) GetInitialRotation();
  routine_ = owner()->StartRoutine(RotateRoutine());
}

void FeedbackRotation::CustomStop(Vector3 /*position*/, float /*intensity*/) {
  if (owner() != nullptr) owner()->StopRoutine(routine_);
  routine_.Reset();
}

void FeedbackRotation::CustomReset() {
  CustomStop(Vector3{}, 1.0f);
  if (Transform* target = animateRotationTarget.Get()) WriteAngle(*target, initialAngle_);
}

void FeedbackRotation::GetInitialRotation() {
  if (const Transform* target = animateRotationTarget.Get()) initialAngle_ = ReadAngle(*target);
}

float FeedbackRotation::ReadAngle(const Transform& target) const {
  return rotationSpace == FeedbackRotationSpace::World ? target.angle() : target.localAngle();
}

void FeedbackRotation::WriteAngle(Transform& target, float degrees) const {
  if (rotationSpace == FeedbackRotationSpace::World) {
    target.SetAngle(degrees);
  } else {
    target.SetLocalAngle(degrees);
  }
}

float FeedbackRotation::AngleAt(float percent) const {
  const float t = std::clamp(percent, 0.0f, 1.0f);
  const float k = animateRotationZ.Evaluate(t);
  // Going from 30 to 90 degrees, k = 0.5 gives 60 here. The other modes add the remapped value
  // instead: from 30 with a remap of 0 to 360, k = 0.25 gives 120.
  if (mode == FeedbackRotationMode::ToDestination) return initialAngle_ + (destinationAngle - initialAngle_) * k;
  return initialAngle_ + (animateZ ? remapCurveZero + (remapCurveOne - remapCurveZero) * k : 0.0f);
}

void FeedbackRotation::ApplyRotation(float percent) {
  if (Transform* target = animateRotationTarget.Get()) WriteAngle(*target, AngleAt(percent));
}

Routine FeedbackRotation::RotateRoutine() {
  const float sign = NormalPlayDirection() ? 1.0f : -1.0f;
  float journey = NormalPlayDirection() ? 0.0f : animateRotationDuration;
  if (AdvancesOnPhysicsStep()) co_await NextStep();
  // A zero duration skips the loop and its division, leaving just the closing write.
  while (journey >= 0.0f && journey <= animateRotationDuration && animateRotationDuration > 0.0f) {
    ApplyRotation(journey / animateRotationDuration);
    journey += StepDelta() * sign;
    co_await NextStep();
  }
  ApplyRotation(NormalPlayDirection() ? 1.0f : 0.0f);
  routine_.Reset();
}

}  // namespace engine
