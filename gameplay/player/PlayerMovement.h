#pragma once

#include <memory>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class FeedbackPlayer;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace flipride {

class PlayerState;
class RunState;
class PlayerMagnetismChecker;
class PooledAudioSource;
struct GroundData;

// Turns the touch flag into forces on the bike: on the ground it drives
// along the ground under each grounded wheel and presses the bike down; in
// the air, after a short delay, it spins the bike in its flip direction up to
// a cap and brakes the spin on release. Also the jump-pad launch, the speed
// boost, the first-run tutorial freeze and the engine and stunt sounds.
// Player calls OnPhysicsStep and OnUpdate.
class PlayerMovement : public engine::Component {
 public:
  PlayerMovement();
  ~PlayerMovement() override;

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  virtual void OnPhysicsStep();
  virtual void OnUpdate();

  void TriggerLaunch(engine::Vector2 force, float torque);
  void TriggerSpeedBoost(float accel, float topSpeed, float duration);
  // A launch waiting for the next physics step, its impulse and spin.
  bool LaunchPending() const { return _launch; }
  engine::Vector2 PendingLaunchForce() const { return _launchForce; }
  float PendingLaunchTorque() const { return _launchTorque; }
  float SpeedBoostTopSpeed() const { return speedBoostTopSpeed; }

  bool Stuck() const { return stuck_; }
  void SetStuck(bool value) { stuck_ = value; }
  float DefaultTopSpeed() const { return defaultTopSpeed; }
  engine::Vector2 CurrentVelocity() const;
  float VerticalForce() const;
  bool SpeedBoostActive() const;
  bool IsPlayingAccelerationSound() const;
  engine::Vector2 SpeedBoostDirection() const { return speedBoostDirection_; }
  bool TutorialConstrained() const { return tutorialConstrained_; }
  float FlipDelayCounter() const { return _flipDelayCounter; }

  // Shared by every bike: reset when a run starts, so a revived bike does not
  // report again.
  static bool didFirstAccelerate;

  engine::Ref<PlayerState> state;
  engine::Ref<RunState> runState;
  // The first-run tutorial asset (implementing IFirstRunTutorialSteps).
  engine::Ref<engine::Asset> firstRunTutorial;
  engine::Ref<PlayerMagnetismChecker> magnetismChecker;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::Transform> flipPivot;
  // Played while a speed boost lasts, and when a jump pad launches the bike.
  engine::Ref<engine::FeedbackPlayer> speedBoostFeedback;
  engine::Ref<engine::FeedbackPlayer> jumpPadFeedback;
  float groundedLinearDrag = 1.0f;
  float airLinearDrag = 0.0f;
  float groundedAngularDrag = 1.0f;
  float airAngularDrag = 0.0f;
  float acceleration = 0.0f;
  engine::AnimationCurve accelerationCurve;
  float flipAcceleration = 8000.0f;
  float flipDeceleration = 8000.0f;
  engine::AnimationCurve flipDecelerationCurve;
  float groundedDownForce = 0.0f;
  float stuckUpForce = 0.0f;
  float defaultTopSpeed = 13.5f;
  float maxAngularVelocity = 0.0f;
  float secondsFlipDelay = 0.0f;
  bool flipBackwards = false;
  float maxDownforceSpeed = 10.0f;
  bool applyAccelerationToWheelPositions = false;

  template <class V>
  void Fields(V& v) {
    v("state", state);
    v("runState", runState);
    v("firstRunTutorial", firstRunTutorial);
    v("magnetismChecker", magnetismChecker);
    v("rb", rb);
    v("flipPivot", flipPivot);
    v("speedBoostFeedback", speedBoostFeedback);
    v("jumpPadFeedback", jumpPadFeedback);
    v("groundedLinearDrag", groundedLinearDrag, engine::FieldFlags::NonNegative);
    v("airLinearDrag", airLinearDrag, engine::FieldFlags::NonNegative);
    v("groundedAngularDrag", groundedAngularDrag, engine::FieldFlags::NonNegative);
    v("airAngularDrag", airAngularDrag, engine::FieldFlags::NonNegative);
    v("acceleration", acceleration);
    v("accelerationCurve", accelerationCurve);
    v("flipAcceleration", flipAcceleration);
    v("flipDeceleration", flipDeceleration);
    v("flipDecelerationCurve", flipDecelerationCurve);
    v("groundedDownForce", groundedDownForce);
    v("stuckUpForce", stuckUpForce);
    v("defaultTopSpeed", defaultTopSpeed, engine::FieldFlags::NonNegative);
    v("maxAngularVelocity", maxAngularVelocity, engine::FieldFlags::NonNegative);
    v("secondsFlipDelay", secondsFlipDelay, engine::FieldFlags::NonNegative);
    v("flipBackwards", flipBackwards);
    v("maxDownforceSpeed", maxDownforceSpeed, engine::FieldFlags::NonNegative);
    v("applyAccelerationToWheelPositions", applyAccelerationToWheelPositions);
  }

 private:
  void OnRunStarted();
  void OnRunFinished();
  void OnPlayerDied();

  bool Touching() const;
  void UpdateBoostDirection();
  void GroundMovement();
  void AirMovement();
  void WheelForce(const GroundData& ground);
  void FlipTorque();
  void ReleaseBraking();
  void LaunchStep();
  void SpeedBoostPush();
  void TutorialFreeze();

  void StartAccelerationFade();
  void StartFlipFade();
  void StopAccelerationSoundNow();
  engine::Routine FadeOut(bool engineSound);

  float _flipDelayCounter = 0.0f;
  bool stuck_ = false;
  bool _launch = false;
  engine::Vector2 _launchForce{0.0f, 0.0f};
  float _launchTorque = 0.0f;
  float speedBoostAcceleration = 0.0f;
  float speedBoostTopSpeed = 0.0f;
  float speedBoostExpireTime = 0.0f;
  bool speedBoostGrounded = false;
  engine::Vector2 speedBoostDirection_{1.0f, 0.0f};
  float fixedDeltaTime = 0.0f;
  bool tutorialConstrained_ = false;
  engine::Vector2 frozenVelocity{0.0f, 0.0f};
  std::shared_ptr<PooledAudioSource> accelerationSound;
  engine::RoutineHandle accelerationSoundFadeout;
  std::shared_ptr<PooledAudioSource> flipSound;
  engine::RoutineHandle flipSoundFadeout;
  bool subscribed_ = false;
};

}  // namespace flipride
