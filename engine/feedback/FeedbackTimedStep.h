#pragma once

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackStep.h"
#include "engine/routine/Routine.h"

namespace engine {

// A step that runs for `duration` seconds of its clock, telling its subclass
// every frame how far along it is (0 to 1; 1 to 0 when the player plays
// bottom to top). The last frame applies the end exactly; skipped, the step
// applies its end at once.
class FeedbackTimedStep : public FeedbackStep {
 public:
  float duration = 0.2f;

  template <class V>
  void Fields(V& v) {
    FeedbackStep::Fields(v);
    v("duration", duration, FieldFlags::NonNegative);
  }

  float FeedbackDuration() const override { return duration; }
  void SetFeedbackDuration(float seconds) override { duration = seconds; }
  bool IsPlaying() const override { return routine_.IsRunning(); }

 protected:
  // Called at each play before the first Apply (to take the start state).
  virtual void Begin() {}
  virtual void Apply(float progress) = 0;

  void CustomPlay(Vector3 position, float intensity) override;
  void CustomStop(Vector3 position, float intensity) override;
  void CustomSkipToTheEnd(Vector3 position, float intensity) override;

 private:
  Routine Run();
  RoutineHandle routine_;
};

}  // namespace engine
