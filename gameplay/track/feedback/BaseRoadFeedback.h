#pragma once

#include <string>

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackStep.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace flipride {

// A step that animates a road element's 2D body on the physics step, so a
// bike resting on the element is carried along: a blend out over
// `animationLength` along `lerpCurve` and, with `autoResetTime` above 0,
// a wait and the blend back. The position and rotation steps fill in what
// is blended; the timing, plays, cooldown and reset are shared here.
class BaseRoadFeedback : public engine::FeedbackStep {
 public:
  engine::Ref<engine::Rigidbody2D> target;
  // Shared by both kinds (each lists them after its own offset).
  float animationLength = 1.0f;
  engine::AnimationCurve lerpCurve;
  float autoResetTime = 0.0f;
  bool AllowAdditivePlays = false;

  template <class V>
  void Fields(V& v) {
    engine::FeedbackStep::Fields(v);
    v("target", target);
  }
  template <class V>
  void TimingFields(V& v) {
    v("animationLength", animationLength, engine::FieldFlags::NonNegative);
    v("lerpCurve", lerpCurve);
    v("autoResetTime", autoResetTime);
    v("AllowAdditivePlays", AllowAdditivePlays);
  }

  // The editor's reset of the step: the label becomes its kind's name.
  virtual void OnEditorReset() { label = DefaultLabel(); }

  float FeedbackDuration() const override;
  void SetFeedbackDuration(float seconds) override;
  // An animation routine is running (moving out, waiting, moving back).
  bool InCooldown() const override { return routine.IsRunning(); }
  bool IsPlaying() const override { return routine.IsRunning(); }
  void OnDestroy() override { ResetAnimation(); }

  // The running animation.
  engine::RoutineHandle routine;

 protected:
  void Initialization() override;
  void CustomPlay(engine::Vector3 position, float intensity) override;
  void CustomReset() override { ResetAnimation(); }

  void StartAnimation();
  void ResetAnimation();
  // Seconds of physics steps; the blend's progress per step.
  static float PhysicsStepLength();

  // What the kinds differ in.
  virtual const char* LogCategory() const = 0;
  virtual bool DeterminesOnPlay() const = 0;
  virtual void Determine() = 0;
  // The first step of a blend (outward: start to end).
  virtual void BeginBlend(bool /*outward*/) {}
  // Puts the element at blend factor k (0..1) of the blend.
  virtual void ApplyBlend(bool outward, float k) = 0;
  // Back to the start, as a reset leaves it.
  virtual void PutBack() = 0;

 private:
  engine::Routine MoveElement();
  engine::Routine Blend(bool outward);
};

}  // namespace flipride
