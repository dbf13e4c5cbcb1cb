#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace engine {

class FeedbackPlayer;

// Waits for the next frame, or for the next physics step.
struct FeedbackStepWait {
  bool physicsStep = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendSimple(h.promise().record, physicsStep ? detail::WaitKind::FixedStep : detail::WaitKind::NextFrame,
                          0.0);
  }
  void await_resume() const noexcept {}
};

// One step of a feedback player (a move, a turn, a pause, a flash...). The
// player initialises it, plays it in list order, stops and resets it, and
// asks it the hooks below; a step's own behaviour fills in the Custom*
// hooks. Steps are owned values of their player (registered as value types
// under FeedbackStep), so a copied player gets copied steps.
class FeedbackStep {
 public:
  virtual ~FeedbackStep() = default;

  // An inactive step is skipped by the player and ignores plays.
  bool active = true;
  std::string label;
  // Plays within this many seconds of the last one are ignored.
  float cooldownDuration = 0.0f;
  // The step's clock: scaled game time unless set.
  bool useUnscaledTime = false;

  template <class V>
  void Fields(V& v) {
    v("active", active);
    v("label", label);
    v("cooldownDuration", cooldownDuration, FieldFlags::NonNegative);
    v("useUnscaledTime", useUnscaledTime);
  }

  // Called once by the player: remembers it as the owner, then runs
  // Initialization().
  void Initialize(FeedbackPlayer& owner);
  bool IsInitialized() const { return owner_ != nullptr; }

  // Ignored while inactive or within the cooldown of the last play.
  void Play(Vector3 position, float intensity = 1.0f);
  void Stop(Vector3 position, float intensity = 1.0f);
  // Jumps to the state at the end of a play (ignored while inactive); the
  // step then counts as not playing until its next play.
  void SkipToTheEnd(Vector3 position, float intensity = 1.0f);
  bool skippedToTheEnd() const { return skipped_; }
  // Back to the state before any play.
  virtual void ResetFeedback() { CustomReset(); }
  // Called every frame by the player once initialised.
  virtual void OnUpdate() {}
  // The player is going away.
  virtual void OnDestroy() {}

  // Seconds one play takes.
  virtual float FeedbackDuration() const { return 0.0f; }
  virtual void SetFeedbackDuration(float /*seconds*/) {}
  // Whether a play is still under way: by default, until its duration has
  // passed since the last play.
  virtual bool IsPlaying() const;
  // Whether the step is in its cooldown: by default, within
  // `cooldownDuration` of the last play (such plays are ignored).
  virtual bool InCooldown() const;
  // A routine the player's sequence waits on after playing this step before
  // it goes on to the next one; an empty routine for none.
  virtual Routine Pause() { return {}; }
  // True for steps that hand out a pause routine (they count one after
  // another in the player's duration).
  virtual bool HoldsSequence() const { return false; }

  // The step's default label (the name it is listed under).
  virtual std::string DefaultLabel() const { return "Feedback"; }

  FeedbackPlayer* owner() const { return owner_; }
  // The step's clock now and this frame's (or physics step's) delta on it.
  double Now() const;
  float DeltaTime() const;
  // Steps that move bodies advance on physics steps instead of frames.
  virtual bool AdvancesOnPhysicsStep() const { return false; }
  // The wait between two advances, and the time one advance covers.
  FeedbackStepWait NextStep() const { return FeedbackStepWait{AdvancesOnPhysicsStep()}; }
  float StepDelta() const;
  // Whether the owner plays its steps in their listed direction.
  bool NormalPlayDirection() const;

 protected:
  // The step's own set-up; steps that extend it call the base first, unless
  // they mean to skip it.
  virtual void Initialization() {}
  virtual void CustomPlay(Vector3 position, float intensity) = 0;
  virtual void CustomStop(Vector3 /*position*/, float /*intensity*/) {}
  virtual void CustomReset() {}
  // The end state of a play; by default the step just stops.
  virtual void CustomSkipToTheEnd(Vector3 position, float intensity) { CustomStop(position, intensity); }

 private:
  FeedbackPlayer* owner_ = nullptr;
  double lastPlayTime_ = -1.0e9;
  bool skipped_ = false;
};

// Deep copies of steps, made through their registered value types (a step
// whose type is not registered is left out).
std::vector<std::unique_ptr<FeedbackStep>> CloneFeedbackSteps(const std::vector<std::unique_ptr<FeedbackStep>>& steps);

}  // namespace engine
