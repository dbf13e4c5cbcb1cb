/*
 * Ties the bike's parts together and owns its death, cosmetics and cannon state. Awake links the
 * parts and subscribes to run, card and obstacle events; FixedUpdate and Update then drive the
 * parts in a fixed order. Falls, obstacles, lasers and the clock all lead to Die, which stops the
 * bodies and finishes the run. Card events re-read the selected cards and swap the model, material
 * or effects. Parts are optional, so each use checks for null.
 */
#include "gameplay/player/Player.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/feedback/FeedbackHaptic.h"
#include "engine/feedback/FeedbackObjects.h"
#include "engine/feedback/FeedbackParticles.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/modes/LevelMode.h"
#include "gameplay/player/BasicLandingEffect.h"
#include "gameplay/player/BikeCosmetics.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/player/Grounder.h"
#include "gameplay/player/PlayerCollisionChecker.h"
#include "gameplay/player/PlayerInput.h"
#include "gameplay/player/PlayerMagnetismChecker.h"
#include "gameplay/player/PlayerMovement.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/player/PlayerStuntChecker.h"
#include "gameplay/player/PlayerVehicle.h"
#include "gameplay/player/TrailEffect.h"
#include "gameplay/run/RunEndState.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"
#include "gameplay/track/Chunk.h"
#include "gameplay/track/GravityModifiable.h"
#include "gameplay/track/IChunkTracker.h"

namespace flipride {
namespace {
constexpr const char* kCannonCategory = "Cannon";
}

void Player::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

engine::Rigidbody2D* Player::Rigidbody() const { return rigidbody.Get(); }
PlayerCollisionChecker* Player::CollisionChecker() const { return collisionChecker.Get(); }
PlayerStuntChecker* Player::StuntChecker() const { return stuntChecker.Get(); }
PlayerMovement* Player::Movement() const { return movement.Get(); }
PlayerMagnetismChecker* Player::MagnetismChecker() const { return magnetismChecker.Get(); }
PlayerInput* Player::Input() const { return input.Get(); }
GravityModifiable* Player::Gravity() const { return gravityModifiable.Get(); }
PerfectLandingEffect* Player::GetPerfectLandingEffect() const { return perfectLandingEffect.Get(); }

void Player::Awake() {
  if (PlayerState* s = state.Get()) s->SetPlayer(this);
  if (PlayerCollisionChecker* c = collisionChecker.Get()) {
    c->ObstacleHit.AddListener({this, &Player::OnObstacleHit});
    if (Grounder* g = c->FrontGrounder()) g->SetLandingEffect(frontBasicLandingEffect.Get());
    if (Grounder* g = c->BackGrounder()) g->SetLandingEffect(backBasicLandingEffect.Get());
  }
  LevelMode::onOutOfTime.AddListener({this, &Player::OnOutOfTime});
  if (PlayerStuntChecker* s = stuntChecker.Get()) s->SetPerfectLandingEffect(perfectLandingEffect.Get());
  // A template builds no model and listens to no card events; a live bike does both for itself.
  // The vehicle listener is added here, apart from the other four, but SubscribeCards(false)
  // removes all five.
  if (!gameObject()->isTemplate()) {
    SubscribeCards(true);
    OnVehicleChanged();
    GameCardEvents::onVehicleChanged.AddListener({this, &Player::OnVehicleChanged});
  }
  if (RunState* run = runState.Get()) {
    run->runStarted.AddListener({this, &Player::OnRunStarted});
    run->runFinished.AddListener({this, &Player::OnRunFinished});
    run->playerDied.AddListener({this, &Player::OnPlayerDied});
    subscribed_ = true;
  }
  // Gives FallCheck a height to measure from before any chunk has been seen.
  lastValidY = transform()->position().y;
}

void Player::OnDestroy() {
  for (const auto& go : onDestroy) {
    if (go) engine::Object::Destroy(go.Get());
  }
  if (PlayerCollisionChecker* c = collisionChecker.Get()) c->ObstacleHit.RemoveListener({this, &Player::OnObstacleHit});
  LevelMode::onOutOfTime.RemoveListener({this, &Player::OnOutOfTime});
  // Does nothing on a template, which never subscribed.
  SubscribeCards(false);
  if (subscribed_) {
    if (RunState* run = runState.Get()) {
      run->runStarted.RemoveListener({this, &Player::OnRunStarted});
      run->runFinished.RemoveListener({this, &Player::OnRunFinished});
      run->playerDied.RemoveListener({this, &Player::OnPlayerDied});
    }
    subscribed_ = false;
  }
  runStarted_ = false;
}

void Player::FixedUpdate() {
  if (engine::Rigidbody2D* rb = rigidbody.Get()) {
    // Recorded before the parts below can change it. ApplyGlassRoadHit scales these values, not
    // the velocity the body has at the moment of its call.
    lastVelocity = rb->velocity();
    lastAngularVelocity = rb->angularVelocity();
  }
  // Movement goes before the collision checker, which steps the grounders, so ground data it reads
  // dates from the step before. The stunt checker goes after and sees this step's contacts.
  if (PlayerMovement* m = movement.Get()) m->OnPhysicsStep();
  if (PlayerCollisionChecker* c = collisionChecker.Get()) c->OnPhysicsStep();
  if (PlayerStuntChecker* s = stuntChecker.Get()) s->OnPhysicsStep();
  if (PlayerMagnetismChecker* m = magnetismChecker.Get()) m->OnPhysicsStep();
  if (GravityModifiable* g = gravityModifiable.Get()) g->OnPhysicsStep();
}

void Player::Update() {
  FallCheck();
  if (PlayerMovement* m = movement.Get()) m->OnUpdate();
  if (PlayerStuntChecker* s = stuntChecker.Get()) s->OnUpdate();
  if (PlayerMagnetismChecker* m = magnetismChecker.Get()) m->HandleEffects();
}

// Over a chunk the fall is measured from the chunk's own height, otherwise from the last height
// the bike had over one. With a deathFallDistance of 20 and a chunk at y 10, the bike dies below
// -10. Without a tracker the starting height from Awake stays the reference.
void Player::FallCheck() {
  const float y = transform()->position().y;
  IChunkTracker* tracker = runState ? runState->RunChunkTracker() : nullptr;
  Chunk* chunk = tracker ? tracker->CurrentChunk() : nullptr;
  if (chunk) {
    if (chunk->transform()->position().y > y + deathFallDistance) Die(DeathReason::OutOfBounds);
    lastValidY = y;
  } else if (lastValidY > y + deathFallDistance) {
    Die(DeathReason::OutOfBounds);
  }
}

void Player::Die(DeathReason reason) {
  if (isdead) return;
  // Set before the feedback and Finish run, so a listener that calls Die again during them returns
  // at once. The first reason is the one reported.
  isdead = true;
  // The wheels are separate bodies and have to be stopped as well, or they would go on moving
  // without the frame.
  if (engine::Rigidbody2D* rb = rigidbody.Get()) rb->SetSimulated(false);
  for (const auto& wheel : wheelsRb) {
    if (wheel) wheel->SetSimulated(false);
  }
  if (engine::FeedbackPlayer* feedback = deathFeedback.Get()) feedback->PlayFeedbacks(transform()->position());
  if (RunState* run = runState.Get()) run->Finish(reason, EndState::Defeat);
}

// Reports whether the body belongs to the bike: the frame or one of the first two wheels. The null
// check comes first, so an empty wheel reference cannot match. The result is true even if the bike
// was already dead.
bool Player::CheckLaserHit(const engine::Rigidbody2D* body) {
  if (!body) return false;
  const bool counts = body == rigidbody.Get() || (wheelsRb.size() > 0 && body == wheelsRb[0].Get()) ||
                      (wheelsRb.size() > 1 && body == wheelsRb[1].Get());
  if (!counts) return false;
  Die(DeathReason::Obstacle);
  return true;
}

void Player::OnGravitySwitchTriggered() {
  if (!gravitySwitchFeedbacks) return;
  if (IFeedbackQueue* queue = Port<IFeedbackQueue>::Current()) queue->Add(gravitySwitchFeedbacks.Get());
}

void Player::OnObstacleHit() { Die(DeathReason::Obstacle); }

void Player::OnOutOfTime() { Die(DeathReason::OutOfTime); }

void Player::OnPlayerDied() {
  const RunEndState* end = runState ? runState->RunEndState() : nullptr;
  // A reset can end the run without passing through Die, so the bike's side of the death is done
  // here. If Die has already run, isdead turns the call into a no-op.
  if (end && end->deathReason == DeathReason::RunReset) Die(DeathReason::RunReset);
  SwitchOffHaptics();
}

void Player::SwitchOffHaptics() {
  for (const auto& player : haptics) {
    if (!player) continue;
    // Clears the flag on the steps themselves, so the feedbacks still play, without their haptic
    // part.
    for (engine::FeedbackHaptic* step : player->GetFeedbacksOfType<engine::FeedbackHaptic>()) step->active = false;
  }
  // The casts give the list a single element type; a missing effect stays null through the cast
  // and is skipped below.
  for (LandingEffectBase* effect : {static_cast<LandingEffectBase*>(frontBasicLandingEffect.Get()),
                                    static_cast<LandingEffectBase*>(backBasicLandingEffect.Get()),
                                    static_cast<LandingEffectBase*>(perfectLandingEffect.Get())}) {
    if (effect) effect->DisableHaptic();
  }
}

void Player::OnRunStarted() {
  ShowTrail(true);
  // From here until the run finishes TryEnableTrail has no effect, so outside callers cannot hide
  // the trail during a ride.
  runStarted_ = true;
}
void Player::OnRunFinished() { runStarted_ = false; }

// ---- cosmetics ----

void Player::SubscribeCards(bool subscribe) {
  // Repeated calls with the same value do nothing, which keeps a listener from being added twice.
  if (subscribe == cardsSubscribed_) return;
  cardsSubscribed_ = subscribe;
  if (subscribe) {
    GameCardEvents::onColorChanged.AddListener({this, &Player::OnColorChanged});
    GameCardEvents::onTrailEffectChanged.AddListener({this, &Player::OnTrailEffectChanged});
    GameCardEvents::onDeathEffectChanged.AddListener({this, &Player::OnDeathEffectChanged});
    GameCardEvents::onLandingEffectChanged.AddListener({this, &Player::OnLandingEffectChanged});
    return;
  }
  GameCardEvents::onColorChanged.RemoveListener({this, &Player::OnColorChanged});
  GameCardEvents::onTrailEffectChanged.RemoveListener({this, &Player::OnTrailEffectChanged});
  GameCardEvents::onDeathEffectChanged.RemoveListener({this, &Player::OnDeathEffectChanged});
  GameCardEvents::onLandingEffectChanged.RemoveListener({this, &Player::OnLandingEffectChanged});
  GameCardEvents::onVehicleChanged.RemoveListener({this, &Player::OnVehicleChanged});
}

namespace {

template <class Card>
int RankOf(const Card* card) {
  return card ? card->CurrentRank() : 0;
}

}  // namespace

void Player::OnVehicleChanged() {
  const IGameCardService* cards = BikeCosmetics::Cards();
  const IVehicleCard* card = cards ? cards->SelectedVehicleCard() : nullptr;
  SetVehicle(card, RankOf(card));
}

void Player::SetVehicle(const IVehicleCard* card, int rank) {
  const engine::GameObject* model = card ? card->GetItem(rank) : nullptr;
  // Without a model the current vehicle stays, along with its colour and effects.
  if (!model) return;
  if (PlayerVehicle* old = carVisuals_.Get()) engine::Object::Destroy(old->gameObject());
  engine::Transform* container = vehicleContainer ? vehicleContainer->transform() : transform();
  engine::GameObject* made = engine::Instantiate(*model, container, false);
  carVisuals_ = made->GetComponent<PlayerVehicle>();
  if (PlayerVehicle* visuals = carVisuals_.Get()) {
    // Only the first wheel's transform is handed over, or null if there is none.
    visuals->SetWheelTransform(wheelsRb.empty() || !wheelsRb[0] ? nullptr : wheelsRb[0]->transform());
    visuals->CheckEnableUpdate();
  }
  // The material is set on the model and the trail hangs from its socket, so a new model needs
  // both again. This has to follow the assignment of carVisuals_, which they read.
  OnColorChanged();
  OnLandingEffectChanged();
  OnTrailEffectChanged();
  OnDeathEffectChanged();
}

void Player::OnColorChanged() {
  const IGameCardService* cards = BikeCosmetics::Cards();
  const IVehicleColorCard* card = cards ? cards->SelectedColorCard() : nullptr;
  SetColors(card, RankOf(card));
}

void Player::SetColors(const IVehicleColorCard* card, int rank) {
  if (PlayerVehicle* visuals = carVisuals_.Get()) visuals->SetMaterial(card, rank);
}

void Player::OnLandingEffectChanged() {
  const IGameCardService* cards = BikeCosmetics::Cards();
  const IVehicleLandingCard* card = cards ? cards->SelectedLandingCard() : nullptr;
  SetLandingEffect(card, RankOf(card));
}

void Player::SetLandingEffect(const IVehicleLandingCard* card, int rank) {
  const engine::GameObject* item = card ? card->GetItem(rank) : nullptr;
  // An empty selection leaves the effect set earlier in place.
  if (PerfectLandingEffect* effect = perfectLandingEffect.Get(); effect && item) effect->SetEffect(item);
}

void Player::OnTrailEffectChanged() {
  const IGameCardService* cards = BikeCosmetics::Cards();
  const IVehicleTrailCard* card = cards ? cards->SelectedTrailCard() : nullptr;
  SetTrailEffect(card, RankOf(card));
}

void Player::SetTrailEffect(const IVehicleTrailCard* card, int rank) {
  // The old trail goes before the new item is checked, so selecting nothing removes the trail,
  // whereas SetVehicle keeps the old model in that case.
  if (TrailEffect* old = trailEffect_.Get()) engine::Object::Destroy(old->gameObject());
  trailEffect_ = nullptr;
  const engine::GameObject* item = card ? card->GetItem(rank) : nullptr;
  PlayerVehicle* visuals = carVisuals_.Get();
  if (!item || !visuals) return;
  engine::Transform* socket = visuals->TrailSocket() ? visuals->TrailSocket() : visuals->transform();
  engine::GameObject* made = engine::Instantiate(*item, socket, false);
  trailEffect_ = made->GetComponent<TrailEffect>();
  // A trail swapped in during a run shows at once; before a run it stays hidden until OnRunStarted
  // or TryEnableTrail shows it.
  ShowTrail(runState && runState->IsRunning());
}

void Player::ShowTrail(bool show) {
  if (TrailEffect* trail = trailEffect_.Get()) trail->gameObject()->SetActive(show);
}

void Player::TryEnableTrail(bool enable) {
  if (!runStarted_) ShowTrail(enable);
}

void Player::OnDeathEffectChanged() {
  const IGameCardService* cards = BikeCosmetics::Cards();
  const IVehicleDeathCard* card = cards ? cards->SelectedDeathCard() : nullptr;
  SetDeathEffect(card, RankOf(card));
}

void Player::SetDeathEffect(const IVehicleDeathCard* card, int rank) {
  engine::GameObject* item = card ? card->GetItem(rank) : nullptr;
  engine::FeedbackPlayer* feedback = deathFeedback.Get();
  if (!item || !feedback) return;
  for (engine::FeedbackParticlesInstantiation* step :
       feedback->GetFeedbacksOfType<engine::FeedbackParticlesInstantiation>()) {
    // Nothing is created here. The item is stored in each particle step of the feedback that Die
    // plays.
    step->particlesPrefab = item;
  }
}

engine::Vector2 Player::GetVelocity() const { return rigidbody ? rigidbody->velocity() : engine::Vector2{}; }

// Switches the frame and all wheels together, since a wheel left dynamic would pull away from a
// held frame. Speeds are zeroed in both directions, so a released bike starts at rest. Release
// sets the gravity scale to 1, whatever it was before.
void Player::SetKinematic(bool active) {
  auto apply = [active](engine::Rigidbody2D* rb) {
    if (!rb) return;
    rb->SetGravityScale(active ? 0.0f : 1.0f);
    rb->SetBodyType(active ? engine::RigidbodyType2D::Kinematic : engine::RigidbodyType2D::Dynamic);
    rb->SetVelocity(engine::Vector2{0.0f, 0.0f});
    rb->SetAngularVelocity(0.0f);
  };
  apply(rigidbody.Get());
  for (const auto& wheel : wheelsRb) apply(wheel.Get());
}

void Player::ApplyGlassRoadHit(float velocityMultiplier, float angularMultiplier) {
  // The wheels get the frame's velocity and spin too, so the bike moves on as one. A recorded (20,
  // -4) with a multiplier of 0.5 gives every body (10, -2).
  const engine::Vector2 v = lastVelocity * velocityMultiplier;
  const float w = lastAngularVelocity * angularMultiplier;
  if (engine::Rigidbody2D* rb = rigidbody.Get()) {
    rb->SetVelocity(v);
    rb->SetAngularVelocity(w);
  }
  for (const auto& wheel : wheelsRb) {
    if (!wheel) continue;
    wheel->SetVelocity(v);
    wheel->SetAngularVelocity(w);
  }
}

void Player::EnableCannonState(engine::Transform* cannon) {
  if (cannonState) return;
  cannonState = true;
  ZK::DevLog::Log(engine::LogType::Log, kCannonCategory, "Cannon Load");
  // Made kinematic before it is parented, so gravity and forces do not move the bike away from the
  // cannon that carries it.
  SetKinematic(true);
  if (PlayerVehicle* visuals = carVisuals_.Get()) visuals->DisableRenderers();
  if (cannon) {
    // With a null cannon the bike is held where it is.
    transform()->SetParent(cannon, true);
    transform()->SetPositionAndAngle(cannon->position(), cannon->angle());
  }
  if (PlayerStuntChecker* s = stuntChecker.Get()) s->SetEnabled(false);
}

void Player::DisableCannonState(float force) {
  if (!cannonState) return;
  ZK::DevLog::Log(engine::LogType::Log, kCannonCategory, "Cannon Fire");
  transform()->SetParent(nullptr, true);
  // Must come before the impulses: a kinematic body does not react to forces, and SetKinematic
  // zeroes the velocity they would have given.
  SetKinematic(false);
  if (PlayerVehicle* visuals = carVisuals_.Get()) visuals->EnableRenderers();
  const engine::Vector2 d(transform()->right());
  for (const auto& wheel : wheelsRb) {
    // Each body receives the full force, so the total grows with the number of wheels: a force of
    // 10 with two wheels and the frame adds up to 30 along the bike's right direction.
    if (wheel) wheel->AddForce(d * force, engine::ForceMode2D::Impulse);
  }
  if (engine::Rigidbody2D* rb = rigidbody.Get()) rb->AddForce(d * force, engine::ForceMode2D::Impulse);
  if (PlayerStuntChecker* s = stuntChecker.Get()) {
    // The angle is updated while the checker is still off, before it resumes with the bike at its
    // launch angle.
    s->ForceAngleUpdate();
    s->SetEnabled(true);
  }
  // Cleared before the event is raised, so listeners find the bike already released and may load
  // it into a cannon again.
  cannonState = false;
  OnLaunchedByCannon.Raise();
}

engine::RoutineHandle Player::DoBonusRideModeEntryAnimation(float speed) {
  return StartRoutine(ScaleRoutine(speed, true));
}

engine::RoutineHandle Player::DoBonusRideModeExitAnimation(float speed) {
  return StartRoutine(ScaleRoutine(speed, false));
}

// Scales the bike from 0 to 1 on entry and from 1 to 0 on exit, in about 1 / speed seconds: a
// speed of 2 takes half a second. speed must be above 0, or the loop does not end.
engine::Routine Player::ScaleRoutine(float speed, bool entry) {
  float p = 0.0f;
  while (p < 1.0f) {
    // Unscaled time keeps the animation running at its own pace while game time is slowed or
    // stopped.
    p += engine::Time::unscaledDeltaTime() * speed;
    // The last step usually overshoots, such as 0.95 to 1.05; clamping makes the scale end at
    // exactly 1 or 0.
    const float c = std::clamp(p, 0.0f, 1.0f);
    const float s = entry ? c : 1.0f - c;
    transform()->SetLocalScale(engine::Vector3{s, s, s});
    co_await engine::NextFrame{};
  }
}

}  // namespace flipride
