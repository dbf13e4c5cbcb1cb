/*
 * Runs a timed step as a routine on its owner: a play cancels the previous run, calls Begin(),
 * then feeds Apply() progress until the duration is up.
 */
#include "engine/feedback/FeedbackTimedStep.h"

#include <algorithm>

#include "engine/feedback/FeedbackPlayer.h"

namespace engine {

void FeedbackTimedStep::CustomPlay(Vector3 /*position*/, float /*intensity*/) {
  if (owner() == nullptr) return;
  owner()->StopRoutine(routine_);
  Begin();
  routine_ = owner()->StartRoutine(Run());
}

void FeedbackTimedStep::CustomStop(Vector3 /*position*/, float /*intensity*/) {
  if (owner() != nullptr) owner()->StopRoutine(routine_);
  routine_.Reset();
}

void FeedbackTimedStep::CustomSkipToTheEnd(Vector3 position, float intensity) {
  // Stopped first, so that the running routine cannot apply an earlier progress over the end.
  CustomStop(position, intensity);
  Apply(NormalPlayDirection() ? 1.0f : 0.0f);
}

Routine FeedbackTimedStep::Run() {
  const bool forward = NormalPlayDirection();
  float elapsed = 0.0f;
  // With a duration of 0.5 and advances of 0.25, forward progress is 0, 0.5, then the final 1. A
  // duration of 0 skips the loop and its division.
  while (elapsed < duration) {
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    Apply(forward ? t : 1.0f - t);
    co_await NextStep();
    elapsed += StepDelta();
  }
  Apply(forward ? 1.0f : 0.0f);
  routine_.Reset();
}

}  // namespace engine
