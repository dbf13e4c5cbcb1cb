#pragma once

#include "engine/asset/Fields.h"
#include "engine/feedback/FeedbackStep.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/OriginShiftListener.h"

namespace engine {

class GameObject;

enum class FeedbackPositionMode { AlongCurve = 0, ToDestination = 1, FromTo = 2 };
ENGINE_ENUM_NAMES(FeedbackPositionMode, AlongCurve, ToDestination, FromTo)

enum class FeedbackPositionSpace { World = 0, Local = 1, RectTransform = 2 };
ENGINE_ENUM_NAMES(FeedbackPositionSpace, World, Local, RectTransform)

// Moves an object over `animatePositionDuration` seconds, frame by frame:
// along a curve (each animated axis offset from where the object stood at
// initialisation by its curve, remapped from [0, 1] to [remapCurveZero,
// remapCurveOne]), or from A to B along `animatePositionCurve`
// (ToDestination: from where it stands at the play to `destinationPosition`;
// FromTo: from `initialPosition` to `destinationPosition`). Played bottom to
// top it runs backwards. Steps that advance on the physics step wait for one
// before their first move. In World space every position it keeps (the
// curve's origin, A and B) moves back with a shift of the world's origin.
// Subclasses change how positions are read and written and how the routines
// advance.
class FeedbackPosition : public FeedbackStep {
 public:
  Ref<GameObject> animatePositionTarget;
  FeedbackPositionMode mode = FeedbackPositionMode::AlongCurve;
  FeedbackPositionSpace space = FeedbackPositionSpace::World;
  float animatePositionDuration = 0.2f;
  bool animateX = false;
  bool animateY = true;
  bool animateZ = false;
  AnimationCurve animatePositionCurveX = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  AnimationCurve animatePositionCurveY = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  AnimationCurve animatePositionCurveZ = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  float remapCurveZero = 0.0f;
  float remapCurveOne = 1.0f;
  AnimationCurve animatePositionCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  Vector3 initialPosition;
  Vector3 destinationPosition;

  template <class V>
  void Fields(V& v) {
    FeedbackStep::Fields(v);
    v("animatePositionTarget", animatePositionTarget);
    v("mode", mode);
    v("space", space);
    v("animatePositionDuration", animatePositionDuration, FieldFlags::NonNegative);
    v("animateX", animateX);
    v("animateY", animateY);
    v("animateZ", animateZ);
    v("animatePositionCurveX", animatePositionCurveX);
    v("animatePositionCurveY", animatePositionCurveY);
    v("animatePositionCurveZ", animatePositionCurveZ);
    v("remapCurveZero", remapCurveZero);
    v("remapCurveOne", remapCurveOne);
    v("animatePositionCurve", animatePositionCurve);
    v("initialPosition", initialPosition);
    v("destinationPosition", destinationPosition);
  }

  float FeedbackDuration() const override { return animatePositionDuration; }
  void SetFeedbackDuration(float seconds) override { animatePositionDuration = seconds; }
  bool IsPlaying() const override { return routine_.IsRunning(); }
  std::string DefaultLabel() const override { return "Position"; }
  void OnDestroy() override { originShift_.Stop(); }

 protected:
  void Initialization() override;
  void CustomPlay(Vector3 position, float intensity) override;
  void CustomStop(Vector3 position, float intensity) override;
  void CustomReset() override;
  void CustomSkipToTheEnd(Vector3 position, float intensity) override;

  // The target's position in `space`, and writing it.
  virtual Vector3 GetPosition(GameObject& target) const;
  virtual void SetPosition(GameObject& target, Vector3 position);
  virtual Routine MoveAlongCurve();
  // From moveFrom_ to moveTo_.
  virtual Routine MoveFromTo();

  // The along-curve position at `percent` (0..1) of the move.
  Vector3 CurvePosition(float percent) const;
  // Where a play starts: 0, or the duration when played backwards.
  float StartJourney() const;
  Vector3 curveOrigin_;
  Vector3 moveFrom_;
  Vector3 moveTo_;
  RoutineHandle routine_;

 private:
  void ShiftOrigin(Vector2 offset);

  OriginShiftListener originShift_;
};

}  // namespace engine
