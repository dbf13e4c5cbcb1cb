#pragma once

#include "engine/feedback/FeedbackPause.h"
#include "engine/object/Ref.h"

namespace flipride {

class FeedbackTrigger;

// Holds its player's sequence until a feedback trigger of the chunk fires
// (`trigger`, or any trigger when none is set); the road piece that owns the
// player hands the triggers on (RoadPiece::HandleFeedbackTrigger).
class AwaitTriggerFeedback : public engine::FeedbackPause {
 public:
  static constexpr const char* kLogCategory = "AwaitTriggerFeedback";

  engine::Ref<FeedbackTrigger> trigger;
  bool isAwaitingTrigger = false;

  template <class V>
  void Fields(V& v) {
    engine::FeedbackPause::Fields(v);
    v("trigger", trigger);
    v("isAwaitingTrigger", isAwaitingTrigger, engine::FieldFlags::NoConfig);
  }

  bool IsPlaying() const override { return isAwaitingTrigger; }
  float FeedbackDuration() const override { return 1.0f; }
  engine::Routine Pause() override;
  void ResetFeedback() override { isAwaitingTrigger = false; }
  std::string DefaultLabel() const override { return "Await Trigger"; }

  void HandleTrigger(FeedbackTrigger* caller);

 protected:
  // Replaces the pause's own set-up: no script-driven pause, no resume.
  void Initialization() override;
  void CustomPlay(engine::Vector3 position, float intensity) override;

 private:
  engine::Routine AwaitTrigger();
};

}  // namespace flipride
