/*
 * Turns one downward ray per physics step into the ground state of a wheel. CalledPhysicsStep
 * casts the ray, records the ground, reports contact to SetGrounded and then looks up the road
 * piece. SetGrounded acts on changes alone and plays the landing effect.
 */
#include "gameplay/player/Grounder.h"

#include "core/util/UtilityExtensions.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/player/BasicLandingEffect.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/player/Physics2DExtension.h"
#include "gameplay/track/RoadPiece.h"

namespace flipride {

void Grounder::Awake() { trans_ = transform(); }

RoadPiece* Grounder::CurrentRoadPiece() const { return currentRoadPiece_.Get(); }
BasicLandingEffect* Grounder::LandingEffect() const { return landingEffect.Get(); }

void Grounder::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

void Grounder::SetLandingEffect(BasicLandingEffect* effect) { landingEffect = effect; }

void Grounder::CalledPhysicsStep() {
  if (!trans_) trans_ = transform();
  const float dt = engine::Time::fixedDeltaTime();
  const engine::Vector2 origin(trans_->position());
  const engine::Vector2 down = -engine::Vector2(trans_->up());

  // The ray reaches 1 unit past groundCheckDistance so that road just out of contact range can be
  // identified. With a distance of 0.5, a hit at 1.2 does not ground the wheel but can still
  // supply its road piece.
  const int count = Physics2DExtension::RaycastNoTriggers(origin, down, groundCheckDistance + 1.0f, groundLayer,
                                                          std::span<engine::RaycastHit2D>(rayHits_));
  const engine::RaycastHit2D* grounding = nullptr;
  for (int i = 0; i < count; ++i) {
    if (rayHits_[i].distance <= groundCheckDistance) {
      grounding = &rayHits_[i];
      break;
    }
  }

  if (grounding) {
    groundData_ = GroundData{true, GroundData::TangentOf(grounding->normal), grounding->normal, origin};
    ungroundTimer_ = 0.0f;
    SetGrounded(true);
  } else {
    groundData_ = GroundData{};
    // The first miss after a landing loads the timer and later misses run it down: 0.2 s lasts
    // about ten steps of 0.02 s.
    if (!ungroundDetected_) ungroundTimer_ = ungroundDelay;
    airtime_ += dt;
    ungroundDetected_ = true;
    if (isGrounded_) {
      ungroundTimer_ -= dt;
      if (ungroundTimer_ <= 0.0f) SetGrounded(false);
    }
  }

  const engine::Collider2D* hitCollider = grounding ? grounding->collider : nullptr;
  // Without contact hitCollider is null, so the lookup runs on each such step. If no hit belongs
  // to a road piece, the last one is kept.
  if (!currentCollider_ || hitCollider != currentCollider_.Get()) {
    for (int i = 0; i < count; ++i) {
      engine::Collider2D* c = rayHits_[i].collider;
      if (!c || !ZK::UtilityExtensions::Includes(visibleGroundLayer, c->layer())) continue;
      if (RoadPiece* piece = c->gameObject()->GetComponentInParent<RoadPiece>()) {
        currentCollider_ = c;
        currentRoadPiece_ = piece;
        break;
      }
    }
  }
}

void Grounder::SetGrounded(bool grounded) {
  if (grounded == isGrounded_) return;
  isGrounded_ = grounded;
  if (!grounded) return;
  ungroundDetected_ = false;
  // The road lookup of this step comes after this call, so the effect gets the piece found on an
  // earlier step.
  if (landingEffect && airtime_ >= minAirtimeBetweenGroundFeedbacks) landingEffect->Play(currentRoadPiece_.Get());
  airtime_ = 0.0f;
}

}  // namespace flipride
