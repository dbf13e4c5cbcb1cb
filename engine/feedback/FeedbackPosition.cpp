/*
 * Moves a target by writing its position on each routine step, from a journey time that runs up to
 * the duration or, played backwards, down to zero. CustomPlay picks the end points and the
 * routine; stop, reset and skip end that routine through routine_ before they place the target.
 * The kept positions are in the step's own space, so in World space a listener set up at
 * initialisation moves them with the origin.
 */
#include "engine/feedback/FeedbackPosition.h"

#include <algorithm>

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {
float Remap(float value, float zero, float one) { return zero + (one - zero) * value; }
}  // namespace

void FeedbackPosition::Initialization() {
  // Taken here and not at the play, so replays along the curve do not drift.
  if (GameObject* target = animatePositionTarget.Get()) curveOrigin_ = GetPosition(*target);
  if (space == FeedbackPositionSpace::World) originShift_.Listen([this](Vector2 offset) { ShiftOrigin(offset); });
}

void FeedbackPosition::ShiftOrigin(Vector2 offset) {
  // The configured end points are world positions just like the captured ones. A running
  // MoveFromTo reads moveFrom_ and moveTo_ afresh on each step, so it follows the shift in
  // mid-move.
  for (Vector3* p : {&curveOrigin_, &moveFrom_, &moveTo_, &initialPosition, &destinationPosition}) *p -= offset;
}

void FeedbackPosition::CustomPlay(Vector3 /*position*/, float /*intensity*/) {
  GameObject* target = animatePositionTarget.Get();
  if (target == nullptr || owner() == nullptr) return;
  owner()->StopRoutine(routine_);
  switch (mode) {
    case FeedbackPositionMode::AlongCurve:
      routine_ = owner()->StartRoutine(MoveAlongCurve());
      break;
    case FeedbackPositionMode::ToDestination:
      moveFrom_ = GetPosition(*target);
      moveTo_ = destinationPosition;
      routine_ = owner()->StartRoutine(MoveFromTo());
      break;
    case FeedbackPositionMode::FromTo:
      moveFrom_ = initialPosition;
      moveTo_ = destinationPosition;
      routine_ = owner()->StartRoutine(MoveFromTo());
      break;
  }
}

void FeedbackPosition::CustomStop(Vector3 /*position*/, float /*intensity*/) {
  if (owner() != nullptr) owner()->StopRoutine(routine_);
  routine_.Reset();
}

void FeedbackPosition::CustomReset() {
  CustomStop(Vector3{}, 1.0f);
  // Only the curve mode returns to a remembered origin; in the other modes the target stays where
  // it stopped.
  if (GameObject* target = animatePositionTarget.Get(); target && mode == FeedbackPositionMode::AlongCurve) {
    SetPosition(*target, curveOrigin_);
  }
}

void FeedbackPosition::CustomSkipToTheEnd(Vector3 position, float intensity) {
  CustomStop(position, intensity);
  GameObject* target = animatePositionTarget.Get();
  if (target == nullptr) return;
  const bool forward = NormalPlayDirection();
  switch (mode) {
    case FeedbackPositionMode::AlongCurve:
      SetPosition(*target, CurvePosition(forward ? 1.0f : 0.0f));
      break;
    case FeedbackPositionMode::FromTo:
      SetPosition(*target, forward ? destinationPosition : initialPosition);
      break;
    case FeedbackPositionMode::ToDestination:
      // Played backwards, this move ends where it began, a point read only at a play, so a skip
      // leaves the target alone.
      if (forward) SetPosition(*target, destinationPosition);
      break;
  }
}

Vector3 FeedbackPosition::GetPosition(GameObject& target) const {
  return space == FeedbackPositionSpace::World ? target.transform()->position() : target.transform()->localPosition();
}

void FeedbackPosition::SetPosition(GameObject& target, Vector3 position) {
  if (space == FeedbackPositionSpace::World) {
    target.transform()->SetPosition(position);
  } else {
    target.transform()->SetLocalPosition(position);
  }
}

Vector3 FeedbackPosition::CurvePosition(float percent) const {
  const float t = std::clamp(percent, 0.0f, 1.0f);
  Vector3 p = curveOrigin_;
  // With remapCurveZero 1 and remapCurveOne 3, a curve value of 0.5 adds 1 + (3 - 1) * 0.5 = 2 to
  // the origin.
  if (animateX) p.x += Remap(animatePositionCurveX.Evaluate(t), remapCurveZero, remapCurveOne);
  if (animateY) p.y += Remap(animatePositionCurveY.Evaluate(t), remapCurveZero, remapCurveOne);
  if (animateZ) p.z += Remap(animatePositionCurveZ.Evaluate(t), remapCurveZero, remapCurveOne);
  return p;
}

float FeedbackPosition::StartJourney() const { return NormalPlayDirection() ? 0.0f : animatePositionDuration; }

Routine FeedbackPosition::MoveAlongCurve() {
  const float sign = NormalPlayDirection() ? 1.0f : -1.0f;
  float journey = StartJourney();
  if (AdvancesOnPhysicsStep()) co_await NextStep();
  // A zero duration skips the loop, and with it the division, so the target goes straight to its
  // end.
  while (journey >= 0.0f && journey <= animatePositionDuration && animatePositionDuration > 0.0f) {
    if (GameObject* target = animatePositionTarget.Get())
      SetPosition(*target, CurvePosition(journey / animatePositionDuration));
    journey += StepDelta() * sign;
    co_await NextStep();
  }
  // The loop can step past the end without writing it: with a duration of 0.2 and steps of 0.15 it
  // writes 0 and 75 percent, and this line writes 100.
  if (GameObject* target = animatePositionTarget.Get())
    SetPosition(*target, CurvePosition(NormalPlayDirection() ? 1.0f : 0.0f));
  routine_.Reset();
}

Routine FeedbackPosition::MoveFromTo() {
  const float sign = NormalPlayDirection() ? 1.0f : -1.0f;
  float journey = StartJourney();
  if (AdvancesOnPhysicsStep()) co_await NextStep();
  while (journey >= 0.0f && journey <= animatePositionDuration && animatePositionDuration > 0.0f) {
    // k is not clamped: a curve value of 1.1 carries the target a tenth of the distance past
    // moveTo_.
    const float k = animatePositionCurve.Evaluate(journey / animatePositionDuration);
    if (GameObject* target = animatePositionTarget.Get())
      SetPosition(*target, Vector3::LerpUnclamped(moveFrom_, moveTo_, k));
    journey += StepDelta() * sign;
    co_await NextStep();
  }
  if (GameObject* target = animatePositionTarget.Get())
    SetPosition(*target, NormalPlayDirection() ? moveTo_ : moveFrom_);
  routine_.Reset();
}

}  // namespace engine
