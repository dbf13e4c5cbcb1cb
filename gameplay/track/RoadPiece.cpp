/*
 * Runs the special behaviours of a road piece: a delayed fall, an animation, breaking glass and a
 * magnetic effect. Collisions and feedback triggers start the fall or the animation through
 * routines, while glass breaks on contact with a tagged object or through the glass collision
 * handlers. Flags and routine handles record what has been set off and hold back repeated starts.
 * ResetState puts the piece back for another pass, using the lethality captured in Awake.
 */
#include "gameplay/track/RoadPiece.h"

#include <algorithm>
#include <cmath>

#include "core/log/DevLog.h"
#include "core/util/UtilityExtensions.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackQueue.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/player/PlayerAudio.h"
#include "gameplay/track/RoadPieceEffects.h"
#include "gameplay/track/feedback/AwaitTriggerFeedback.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace flipride {

namespace {

// Degrees: a normal built at exactly the survival angle reads a hair below
// it in float, and still counts as at it.
constexpr float kSurvivalAngleSlack = 1e-3f;

// Returns the first match or null. The dynamic cast allows a search for an interface that is not
// itself a component type.
template <class Interface>
Interface* FindIn(engine::GameObject& root) {
  for (engine::Component* c : root.GetComponentsInChildren<engine::Component>(true)) {
    if (auto* found = dynamic_cast<Interface*>(c)) return found;
  }
  return nullptr;
}

}  // namespace

void RoadPiece::Awake() {
  // Breaking the glass overwrites nonLethal, so the configured value is kept for ResetState.
  configuredNonLethal_ = nonLethal;
  if (UsesGravity()) {
    rigidBody = GetComponent<engine::Rigidbody2D>();
    if (!rigidBody)
      ZK::DevLog::LogError(this, kGravityCategory, "GravityOnCollision was used, but no rigidbody was found!");
  }
  if (IsMagnetic()) CreateMagneticEffect();
  if (IsGlass()) {
    // Rebuilt from the hierarchy, replacing whatever the list held; SetGlassParts switches exactly
    // these colliders.
    colliders.clear();
    for (engine::Collider2D* c : gameObject()->GetComponentsInChildren<engine::Collider2D>(true))
      colliders.emplace_back(c);
    isGlassBroken_ = false;
    // Glass takes this activation whatever was configured.
    activation = RoadPieceActivationType::OnCollision;
    glassSettings = RoadPieceSettings::Glass();
  }
  DynamicChunkElement::Awake();
}

void RoadPiece::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

void RoadPiece::CreateMagneticEffect() {
  const RoadPieceSettings* settings = RoadPieceSettings::Current();
  const engine::GameObject* effectTemplate = settings != nullptr ? settings->magneticEffect.Get() : nullptr;
  if (effectTemplate == nullptr) return;
  engine::GameObject* effect = engine::Instantiate(*effectTemplate, transform(), false);
  // Drops any offset of the template, so the effect sits at the piece's origin.
  effect->transform()->SetLocalPosition(engine::Vector3{});
  if (auto* setup = FindIn<IMagneticRoadEffect>(*effect)) setup->SetupForPiece(*this);
}

// A mirrored piece has a negative x scale: length 4 at scale -1.5 still gives 6.
float RoadPiece::Length() const { return std::fabs(length * transform()->localScale().x); }

engine::Vector3 RoadPiece::CenterOfMassLocal() const {
  if (!UsesRigidBody() || !rigidBody) return engine::Vector3{};
  return engine::Vector3(rigidBody->centerOfMass());
}

const std::vector<engine::Vector2>& RoadPiece::SharedMesh() const {
  // The method returns a reference, so the empty result must outlive the call.
  static const std::vector<engine::Vector2> none;
  return meshFilter ? meshFilter->points() : none;
}

std::vector<std::string> RoadPiece::AuthoringFaults() const {
  std::vector<std::string> faults;
  if (IsMeshFilterRequired() && !meshFilter) faults.push_back("meshFilter: a glass or magnetic piece needs its mesh");
  // A body on the same object is enough, since a gravity piece fetches it in Awake.
  if (UsesRigidBody() && !rigidBody && !GetComponent<engine::Rigidbody2D>()) {
    faults.push_back("rigidBody: a falling or animated piece needs a rigid body");
  }
  if (UsesAnimation() && !animationFeedback)
    faults.push_back("animationFeedback: an animated piece needs a feedback player");
  return faults;
}

void RoadPiece::OnCollisionEnter2D(engine::Collision2D& collision) {
  const engine::Collider2D* other = collision.collider();
  const engine::GameObject* source = other != nullptr ? other->gameObject() : nullptr;
  if (source == nullptr) return;
  // Tagged objects are handled before the activation and layer checks, and the return keeps them
  // from setting off gravity or the animation, on pieces that are not glass too.
  if (source->CompareTag(kBreaksGlassTag)) {
    if (IsGlass() && !isGlassBroken_) StartGlassBreak();
    return;
  }
  if (activation == RoadPieceActivationType::OnTrigger) return;
  if (!ZK::UtilityExtensions::Includes(EnableLayer, source->layer())) return;
  // Both tests are needed for contacts during and after the delay, so that a bike rolling over the
  // piece does not restart the countdown.
  if (UsesGravity() && !triggeredGravity && !startGravity.IsRunning()) SetOffGravity();
  if (AnimateOnCollision()) StartAnimation();
}

void RoadPiece::HandleFeedbackTrigger(FeedbackTrigger& trigger) {
  // Gravity takes the trigger and ends the call. There is no triggeredGravity test here, so
  // another trigger during the delay starts the countdown again.
  if (UsesGravity()) {
    SetOffGravity();
    return;
  }
  // StartAnimation returns false when the piece may not start again yet; the trigger then goes to
  // the steps that are waiting for one.
  if (!AnimateByTrigger() || StartAnimation()) return;
  // A paused movement goes on instead.
  if (engine::FeedbackPlayer* player = animationFeedback.Get()) {
    for (AwaitTriggerFeedback* step : player->GetFeedbacksOfType<AwaitTriggerFeedback>()) {
      if (step->IsPlaying()) step->HandleTrigger(&trigger);
    }
  }
}

void RoadPiece::TryTriggerGravity() {
  if (!triggeredGravity) SetOffGravity();
}

void RoadPiece::SetOffGravity() {
  triggeredGravity = true;
  // Stopping the old routine leaves one countdown at a time: with a delay of 1 s, a second call
  // after 0.6 s makes the piece fall at 1.6 s.
  StopRoutine(startGravity);
  startGravity = StartRoutine(StartGravity());
}

engine::Routine RoadPiece::StartGravity() {
  co_await engine::WaitForSeconds{gravityDelay};
  if (engine::Rigidbody2D* body = rigidBody.Get()) {
    body->SetGravityScale(1.0f);
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  }
  // Only the handle is cleared; triggeredGravity stays true until the reset and keeps later
  // collisions from starting another fall.
  startGravity.Reset();
}

bool RoadPiece::StartAnimation() {
  // A piece that animates once stays blocked until ResetAnimation clears the flag; any piece is
  // blocked while its return is pending.
  if ((animateOnce && isAnimationTriggered) || resetAnimation.IsRunning()) return false;
  isAnimationTriggered = true;
  if (engine::FeedbackPlayer* player = animationFeedback.Get()) engine::FeedbackQueue::Add(player);
  // A negative delay means that no return is scheduled, while 0 schedules one without added delay.
  if (animationResetDelay >= 0.0f) resetAnimation = StartRoutine(ReturnAfterDelay());
  return true;
}

engine::Routine RoadPiece::ReturnAfterDelay() {
  co_await engine::WaitForSeconds{animationResetDelay};
  // The return is a second play of the same player, called directly and not through the queue.
  if (engine::FeedbackPlayer* player = animationFeedback.Get()) player->PlayFeedbacks();
  resetAnimation.Reset();
}

// Returns true only when this call broke the glass; a piece that is not glass or is already broken
// gives false.
bool RoadPiece::HandlePlayerGlassCollision(const GroundData& hit, engine::Vector2 bikeUp) {
  if (!IsGlass() || isGlassBroken_) return false;
  const float lengths = hit.normal.magnitude() * bikeUp.magnitude();
  float angle = 0.0f;
  // A normal or up vector of no length leaves the angle at 0 instead of dividing by zero.
  if (lengths >= 1e-15f) {
    // Rounding can push the ratio just past 1, where acos would give NaN.
    const float c = std::clamp(engine::Vector2::Dot(hit.normal, bikeUp) / lengths, -1.0f, 1.0f);
    angle = std::acos(c) * 57.29578f;
  }
  // With a limit of 60 degrees, a bike upright on flat glass is at 0 and survives, while one
  // tilted by 75 breaks it.
  if (angle + kSurvivalAngleSlack < glassSettings.maxGlassSurvivalAngle) return false;
  StartGlassBreak();
  return true;
}

void RoadPiece::HandleOtherGlassCollision(const GroundData& /*hit*/) {
  if (IsGlass() && !isGlassBroken_) StartGlassBreak();
}

void RoadPiece::StartGlassBreak() {
  GlassBreak();
  // Raised after GlassBreak, so listeners see a piece that is already broken and not lethal.
  OnGlassBreak.Raise(this);
  PlayerAudio::Play(glassSettings.breakSound);
}

void RoadPiece::GlassBreak() {
  isGlassBroken_ = true;
  nonLethal = true;
  SetGlassParts(false);
  CreateShatterEffect();
}

// The parts are switched off and not destroyed, so that ResetState can bring the same piece back.
void RoadPiece::SetGlassParts(bool whole) {
  if (engine::Renderer* r = meshRenderer.Get()) r->SetEnabled(whole);
  for (const auto& c : colliders) {
    if (c) c->SetEnabled(whole);
  }
}

void RoadPiece::CreateShatterEffect() {
  const engine::GameObject* effectTemplate = glassSettings.breakParticleTemplate.Get();
  if (effectTemplate == nullptr) return;
  // Placed by position with no parent passed, unlike the magnetic effect.
  engine::GameObject* effect = engine::Instantiate(*effectTemplate, transform()->position(), 0.0f);
  if (auto* setup = FindIn<IGlassShatterEffect>(*effect)) setup->Setup(meshRenderer.Get(), Length());
}

void RoadPiece::ResetState() {
  if (UsesGravity()) ResetGravity();
  if (UsesAnimation()) ResetAnimation();
  if (IsGlass() && isGlassBroken_) {
    isGlassBroken_ = false;
    nonLethal = configuredNonLethal_;
    SetGlassParts(true);
  }
  DynamicChunkElement::ResetState();
  // Done after the base reset, so the body takes the pose the transform has by then and does not
  // keep the one it fell to.
  if (engine::Rigidbody2D* body = rigidBody.Get()) {
    body->SetPosition(engine::Vector2(transform()->position()));
    body->SetRotation(transform()->angle());
  }
}

void RoadPiece::ResetGravity() {
  engine::Rigidbody2D* body = rigidBody.Get();
  // The body is taken out of the simulation while its type, speed and pose are changed;
  // SimulateAfterNextStep puts it back.
  if (body != nullptr) body->SetSimulated(false);
  triggeredGravity = false;
  StopRoutine(startGravity);
  startGravity.Reset();
  // The flag and the countdown are cleared above even for a piece without a body.
  if (body == nullptr) return;
  body->SetGravityScale(0.0f);
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  // Without this the speed gained in the fall would carry over into the reset piece.
  body->SetVelocity(engine::Vector2{0.0f, 0.0f});
  body->SetAngularVelocity(0.0f);
  // By the time the routine resumes, ResetState has also set the body's position and rotation.
  StartRoutine(SimulateAfterNextStep());
}

engine::Routine RoadPiece::SimulateAfterNextStep() {
  co_await engine::WaitForFixedUpdate{};
  if (engine::Rigidbody2D* body = rigidBody.Get()) body->SetSimulated(true);
}

void RoadPiece::ResetAnimation() {
  if (!isAnimationTriggered) return;
  isAnimationTriggered = false;
  if (engine::FeedbackPlayer* player = animationFeedback.Get()) {
    player->StopFeedbacks();
    player->ResetFeedbacks();
  }
  // A return still pending would otherwise play the feedbacks on a piece that has just been reset.
  StopRoutine(resetAnimation);
  resetAnimation.Reset();
}

void RoadPiece::SetVisuals(const ModeVisualSettings* settings) {
  // Pivot pieces keep the look they were made with.
  if (type == RoadPieceType::Pivot || settings == nullptr) return;
  engine::Renderer* r = meshRenderer.Get();
  if (r == nullptr) return;
  const RoadVisualSettings& colours =
      type == RoadPieceType::Static ? settings->staticRoadVisuals : settings->dynamicRoadVisuals;
  if (IsGlass() && settings->glassMaterial)
    r->SetSharedMaterials({settings->glassMaterial.Get(), settings->glassMaterial.Get()});
  if (IsMagnetic() && settings->magneticMaterial) {
    r->SetSharedMaterials({settings->magneticMaterial.Get(), settings->magneticMaterial.Get()});
  }
  engine::MaterialPropertyBlock block;
  // Starts from the renderer's current block, so properties not set below keep their values.
  r->GetPropertyBlock(block);
  block.SetColor(kPrimaryColor, colours.primaryColor);
  block.SetColor(kPrimaryEmission, colours.primaryEmission);
  block.SetColor(kSecondaryColor, colours.secondaryColor);
  block.SetColor(kSecondaryEmission, colours.secondaryEmission);
  if (IsMagnetic()) {
    block.SetColor(kOverlayColor, settings->magneticOverlayColor);
    block.SetColor(kOverlayColorEmission, settings->magneticOverlayColorEmission);
  }
  r->SetPropertyBlock(block, 0);
  // Counted after the materials were set above, since that can change how many there are; a
  // renderer with one material has no slot 1.
  if (r->materialCount() > 1) r->SetPropertyBlock(block, 1);
}

}  // namespace flipride
