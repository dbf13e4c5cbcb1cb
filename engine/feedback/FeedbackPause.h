#pragma once

#include "engine/feedback/FeedbackStep.h"

namespace engine {

// Holds the player's sequence: for `pauseDuration` seconds, or, when
// script-driven, until the player is told to resume (ResumeFeedbacks) or
// `scriptDrivenPauseAutoResume` seconds have passed (below 0: never).
class FeedbackPause : public FeedbackStep {
 public:
  float pauseDuration = 1.0f;
  bool scriptDrivenPause = false;
  float scriptDrivenPauseAutoResume = -1.0f;

  template <class V>
  void Fields(V& v) {
    FeedbackStep::Fields(v);
    v("pauseDuration", pauseDuration, FieldFlags::NonNegative);
    v("scriptDrivenPause", scriptDrivenPause);
    v("scriptDrivenPauseAutoResume", scriptDrivenPauseAutoResume);
  }

  float FeedbackDuration() const override { return scriptDrivenPause ? 0.0f : pauseDuration; }
  void SetFeedbackDuration(float seconds) override { pauseDuration = seconds; }
  bool IsPlaying() const override { return false; }
  bool HoldsSequence() const override { return true; }
  Routine Pause() override;
  std::string DefaultLabel() const override { return "Pause"; }

 protected:
  void CustomPlay(Vector3 /*position*/, float /*intensity*/) override {}

 private:
  Routine TimedPause();
  Routine ScriptDrivenPause();
};

}  // namespace engine
