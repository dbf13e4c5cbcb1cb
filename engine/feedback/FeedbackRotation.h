#pragma once

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackStep.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Ref.h"

namespace engine {

class Transform;

enum class FeedbackRotationMode { Absolute = 0, Additive = 1, ToDestination = 2 };
ENGINE_ENUM_NAMES(FeedbackRotationMode, Absolute, Additive, ToDestination)

enum class FeedbackRotationSpace { World = 0, Local = 1 };
ENGINE_ENUM_NAMES(FeedbackRotationSpace, World, Local)

// Turns an object about z over `animateRotationDuration` seconds, frame by
// frame: by `animateRotationZ` remapped from [0, 1] to [remapCurveZero,
// remapCurveOne] degrees added to its initial rotation (Absolute: the one
// taken at initialisation; Additive: the one it has at the play), or towards
// `destinationAngle` along the curve (ToDestination). Transforms turn only
// about z here, so that is the one animated axis. Subclasses change how the
// initial rotation is taken, how a rotation is applied and how the routine
// advances.
class FeedbackRotation : public FeedbackStep {
 public:
  Ref<Transform> animateRotationTarget;
  FeedbackRotationMode mode = FeedbackRotationMode::Absolute;
  FeedbackRotationSpace rotationSpace = FeedbackRotationSpace::World;
  float animateRotationDuration = 0.2f;
  bool animateZ = true;
  AnimationCurve animateRotationZ = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  float remapCurveZero = 0.0f;
  float remapCurveOne = 360.0f;
  float destinationAngle = 0.0f;

  template <class V>
  void Fields(V& v) {
    FeedbackStep::Fields(v);
    v("animateRotationTarget", animateRotationTarget);
    v("mode", mode);
    v("rotationSpace", rotationSpace);
    v("animateRotationDuration", animateRotationDuration, FieldFlags::NonNegative);
    v("animateZ", animateZ);
    v("animateRotationZ", animateRotationZ);
    v("remapCurveZero", remapCurveZero);
    v("remapCurveOne", remapCurveOne);
    v("destinationAngle", destinationAngle);
  }

  float FeedbackDuration() const override { return animateRotationDuration; }
  void SetFeedbackDuration(float seconds) override { animateRotationDuration = seconds; }
  bool IsPlaying() const override { return routine_.IsRunning(); }
  std::string DefaultLabel() const override { return "Rotation"; }

 protected:
  void Initialization() override;
  void CustomPlay(Vector3 position, float intensity) override;
  void CustomStop(Vector3 position, float intensity) override;
  void CustomReset() override;

  // Remembers the target's rotation to turn from.
  virtual void GetInitialRotation();
  // Puts the target at `percent` (0..1) of the turn.
  virtual void ApplyRotation(float percent);
  virtual Routine RotateRoutine();

  // The target's angle in `rotationSpace`, and setting it.
  float ReadAngle(const Transform& target) const;
  void WriteAngle(Transform& target, float degrees) const;
  // The angle at `percent` of the turn.
  float AngleAt(float percent) const;

  float initialAngle_ = 0.0f;
  RoutineHandle routine_;
};

}  // namespace engine
