/*
 * Drives a list of steps through one coroutine whose handle, sequence_, also tells whether a play
 * is running. A play initialises the steps if need be, ends the previous sequence, clears the
 * resume and skip flags and starts a new sequence. Stopping and skipping end that coroutine before
 * they turn to the steps, so it starts no further step behind their back.
 */
#include "engine/feedback/FeedbackPlayer.h"

#include <algorithm>

#include "engine/asset/TypeRegistry.h"
#include "engine/object/Transform.h"

namespace engine {

// The sequence handle and the flags keep their defaults, so a copy starts idle and initialises its
// own steps.
FeedbackPlayer::FeedbackPlayer(const FeedbackPlayer& other)
    : Component(other),
      feedbacks(CloneFeedbackSteps(other.feedbacks)),
      initializationMode(other.initializationMode),
      direction(other.direction),
      autoPlayOnStart(other.autoPlayOnStart),
      canPlayWhileAlreadyPlaying(other.canPlayWhileAlreadyPlaying) {}

void FeedbackPlayer::Awake() {
  if (initializationMode == FeedbackInitializationMode::Awake) Initialization();
}

void FeedbackPlayer::Start() {
  if (initializationMode == FeedbackInitializationMode::Start) Initialization();
  if (autoPlayOnStart) PlayFeedbacks();
}

void FeedbackPlayer::Update() {
  if (!initialized_) return;
  for (const auto& step : feedbacks) {
    if (step && step->active) step->OnUpdate();
  }
}

void FeedbackPlayer::OnDestroy() {
  for (const auto& step : feedbacks) {
    if (step && step->IsInitialized()) step->OnDestroy();
  }
}

void FeedbackPlayer::RemapReferences(const CloneContext& context) { TypeRegistry::Remap(*this, context); }

void FeedbackPlayer::Initialization() {
  if (initialized_) return;
  // Set before the loop, so a step that calls back into a play does not initialise the list again.
  initialized_ = true;
  for (const auto& step : feedbacks) {
    if (step) step->Initialize(*this);
  }
}

void FeedbackPlayer::PlayFeedbacks() { PlayFeedbacks(transform()->position()); }

void FeedbackPlayer::PlayFeedbacks(Vector3 position, float intensity) {
  Initialization();
  if (IsPlaying()) {
    if (!canPlayWhileAlreadyPlaying) return;
    StopRoutine(sequence_);
  }
  // A resume asked for before this play must not release its first script-driven pause.
  resumeRequested_ = false;
  skippingToTheEnd_ = false;
  sequence_ = StartRoutine(Sequence(position, intensity));
}

void FeedbackPlayer::StopFeedbacks() {
  StopRoutine(sequence_);
  sequence_.Reset();
  const Vector3 position = transform()->position();
  for (const auto& step : feedbacks) {
    if (step && step->IsInitialized()) step->Stop(position);
  }
}

void FeedbackPlayer::ResetFeedbacks() {
  for (const auto& step : feedbacks) {
    if (step && step->IsInitialized()) step->ResetFeedback();
  }
}

void FeedbackPlayer::SkipToTheEnd() {
  StopRoutine(sequence_);
  sequence_.Reset();
  const Vector3 position = transform()->position();
  for (const auto& step : feedbacks) {
    if (step && step->IsInitialized()) step->SkipToTheEnd(position);
  }
}

bool FeedbackPlayer::ConsumeResume() { return std::exchange(resumeRequested_, false); }

std::vector<FeedbackStep*> FeedbackPlayer::InPlayOrder() const {
  std::vector<FeedbackStep*> steps;
  for (const auto& step : feedbacks) {
    if (step && step->active) steps.push_back(step.get());
  }
  if (direction == FeedbackDirection::BottomToTop) std::reverse(steps.begin(), steps.end());
  return steps;
}

Routine FeedbackPlayer::Sequence(Vector3 position, float intensity) {
  // The order is a snapshot taken when the sequence begins: a later change of `active` or
  // `direction` does not alter it, and the raw pointers need the steps to stay alive until the
  // loop ends.
  for (FeedbackStep* step : InPlayOrder()) {
    step->Play(position, intensity);
    Routine pause = step->Pause();
    // With an invalid routine the loop goes straight on, so the steps between two pauses start
    // together.
    if (pause.valid()) co_await std::move(pause);
    if (skippingToTheEnd_) break;
  }
  WaitWhile stillPlaying{[this] { return AnyStepPlaying(); }};
  co_await stillPlaying;
}

bool FeedbackPlayer::AnyStepPlaying() const {
  return std::any_of(feedbacks.begin(), feedbacks.end(),
                     [](const auto& step) { return step && step->active && step->IsPlaying(); });
}

float FeedbackPlayer::TotalDuration() const {
  float total = 0.0f;
  float segment = 0.0f;
  for (FeedbackStep* step : InPlayOrder()) {
    // Steps of 0.2 and 0.5 seconds, a pause of 1, then a step of 0.3: the pause adds 0.5 + 1, the
    // last segment 0.3, which makes 1.8.
    if (step->HoldsSequence()) {
      total += segment + step->FeedbackDuration();
      segment = 0.0f;
    } else {
      segment = std::max(segment, step->FeedbackDuration());
    }
  }
  return total + segment;
}

}  // namespace engine
