#pragma once

#include <vector>

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"
#include "engine/routine/Routine.h"
#include "gameplay/player/PlayerVehicle.h"
#include "gameplay/player/TrailEffect.h"
#include "gameplay/run/DeathReason.h"
#include "gameplay/run/ports/EconomyPorts.h"

namespace engine {
class CircleCollider2D;
class FeedbackPlayer;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace flipride {

class BasicLandingEffect;
class GravityModifiable;
class PerfectLandingEffect;
class PlayerVehicle;
class TrailEffect;
class PlayerCollisionChecker;
class PlayerInput;
class PlayerMagnetismChecker;
class PlayerMovement;
class PlayerState;
class PlayerStuntChecker;
class RunState;

// The bike of a run, on the root of the bike's template. It drives its parts
// itself in a fixed order, every physics step (movement, collision, stunts,
// magnetism, gravity) and every frame (fall check, movement, stunts, magnet
// effects), and decides the bike's death.
class Player : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;
  void FixedUpdate() override;
  void Update() override;

  void Die(DeathReason reason);
  // A laser hit: only the frame and the first two wheels count.
  bool CheckLaserHit(const engine::Rigidbody2D* body);
  void SetKinematic(bool active);
  void ApplyGlassRoadHit(float velocityMultiplier, float angularMultiplier);
  void EnableCannonState(engine::Transform* cannon);
  void DisableCannonState(float force);
  // Plays gravitySwitchFeedbacks.
  void OnGravitySwitchTriggered();
  // The bonus ride's scaling in and out, on unscaled time; the handle ends
  // with the animation.
  engine::RoutineHandle DoBonusRideModeEntryAnimation(float speed);
  engine::RoutineHandle DoBonusRideModeExitAnimation(float speed);

  // ---- cosmetics (the equipped cards of the card service) ----
  // Before the run only: shows or hides the trail (the collection's preview).
  void TryEnableTrail(bool enable);
  void OnVehicleChanged();
  // Rebuilds the model from the card's item of `rank` and re-applies the
  // equipped colour, landing, trail and death effects.
  void SetVehicle(const IVehicleCard* card, int rank);
  void OnColorChanged();
  void SetColors(const IVehicleColorCard* card, int rank);
  void OnLandingEffectChanged();
  void SetLandingEffect(const IVehicleLandingCard* card, int rank);
  void OnTrailEffectChanged();
  void SetTrailEffect(const IVehicleTrailCard* card, int rank);
  void OnDeathEffectChanged();
  void SetDeathEffect(const IVehicleDeathCard* card, int rank);
  PlayerVehicle* CarVisuals() const { return carVisuals_.Get(); }
  TrailEffect* Trail() const { return trailEffect_.Get(); }

  engine::Rigidbody2D* Rigidbody() const;
  PlayerCollisionChecker* CollisionChecker() const;
  PlayerStuntChecker* StuntChecker() const;
  PlayerMovement* Movement() const;
  PlayerMagnetismChecker* MagnetismChecker() const;
  PlayerInput* Input() const;
  GravityModifiable* Gravity() const;
  PerfectLandingEffect* GetPerfectLandingEffect() const;
  bool IsDead() const { return isdead; }
  bool CannonState() const { return cannonState; }
  bool RunStarted() const { return runStarted_; }
  engine::Vector2 GetVelocity() const;
  float LastValidY() const { return lastValidY; }

  engine::Signal<> OnLaunchedByCannon;

  engine::Ref<PlayerState> state;
  engine::Ref<RunState> runState;
  engine::Ref<PlayerMovement> movement;
  engine::Ref<PlayerCollisionChecker> collisionChecker;
  engine::Ref<PlayerStuntChecker> stuntChecker;
  engine::Ref<PlayerMagnetismChecker> magnetismChecker;
  engine::Ref<GravityModifiable> gravityModifiable;
  engine::Ref<BasicLandingEffect> frontBasicLandingEffect;
  engine::Ref<BasicLandingEffect> backBasicLandingEffect;
  engine::Ref<PerfectLandingEffect> perfectLandingEffect;
  engine::Ref<PlayerInput> input;
  engine::Ref<engine::Rigidbody2D> rigidbody;
  std::vector<engine::Ref<engine::Rigidbody2D>> wheelsRb;
  engine::Ref<engine::GameObject> vehicleContainer;
  std::vector<engine::Ref<engine::GameObject>> onDestroy;
  engine::Ref<engine::CircleCollider2D> pickupTrigger;
  // Played when a gravity switch flips gravity.
  engine::Ref<engine::Component> gravitySwitchFeedbacks;
  // Played once at death; its particle-spawning step makes the death
  // effect of the equipped death card.
  engine::Ref<engine::FeedbackPlayer> deathFeedback;
  // Players of the bike's vibrations, switched off at death.
  std::vector<engine::Ref<engine::FeedbackPlayer>> haptics;
  float deathFallDistance = 15.0f;

  template <class V>
  void Fields(V& v) {
    v("state", state);
    v("runState", runState);
    v("movement", movement);
    v("collisionChecker", collisionChecker);
    v("stuntChecker", stuntChecker);
    v("magnetismChecker", magnetismChecker);
    v("gravityModifiable", gravityModifiable);
    v("frontBasicLandingEffect", frontBasicLandingEffect);
    v("backBasicLandingEffect", backBasicLandingEffect);
    v("perfectLandingEffect", perfectLandingEffect);
    v("input", input);
    v("rigidbody", rigidbody);
    v("wheelsRb", wheelsRb);
    v("vehicleContainer", vehicleContainer);
    v("onDestroy", onDestroy);
    v("pickupTrigger", pickupTrigger);
    v("gravitySwitchFeedbacks", gravitySwitchFeedbacks);
    v("deathFeedback", deathFeedback);
    v("haptics", haptics);
    v("deathFallDistance", deathFallDistance, engine::FieldFlags::NonNegative);
  }

 private:
  void FallCheck();
  void OnObstacleHit();
  void OnOutOfTime();
  void OnPlayerDied();
  void OnRunStarted();
  void OnRunFinished();
  engine::Routine ScaleRoutine(float speed, bool entry);
  void SubscribeCards(bool subscribe);
  void SwitchOffHaptics();
  void ShowTrail(bool show);

  float lastValidY = 0.0f;
  bool isdead = false;
  engine::Vector2 lastVelocity{0.0f, 0.0f};
  float lastAngularVelocity = 0.0f;
  bool cannonState = false;
  bool runStarted_ = false;
  bool subscribed_ = false;
  bool cardsSubscribed_ = false;
  engine::Ref<PlayerVehicle> carVisuals_;
  engine::Ref<TrailEffect> trailEffect_;
};

}  // namespace flipride
