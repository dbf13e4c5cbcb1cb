/*
 * Steps the three grounders, compares their fresh result with the grounded state of the step
 * before, and raises landing and jump events from the difference. Collision callbacks run beside
 * this: contacts of the bike itself arrive in OnCollisionEnter2D, contacts of the wheels through
 * the two WheelCollisionPropagate events connected in Awake. Both paths and both kinds of landing
 * pass through UpdateRoadPiece, which may shatter glass and slow the bike. A crash ends in Hit,
 * after which further contacts are ignored.
 */
#include "gameplay/player/PlayerCollisionChecker.h"

#include <algorithm>

#include "core/util/UtilityExtensions.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/player/Grounder.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerMovement.h"
#include "gameplay/player/WheelCollisionPropagate.h"
#include "gameplay/track/RoadPiece.h"

namespace flipride {
namespace {

// The collider may sit on a child of the piece, so the search goes up through the parents; null
// means the contact does not belong to a road piece.
RoadPiece* PieceOf(const engine::Collider2D* collider) {
  if (!collider || !collider->gameObject()) return nullptr;
  return collider->gameObject()->GetComponentInParent<RoadPiece>(true);
}

// Reads the first contact alone, so the collision must carry at least one.
GroundData ContactGroundData(const engine::Collision2D& collision) {
  const engine::ContactPoint2D contact = collision.GetContact(0);
  return GroundData{true, GroundData::TangentOf(contact.normal), contact.normal, contact.point};
}

}  // namespace

void PlayerCollisionChecker::Awake() {
  // The handlers capture `this`, so the returned ids are kept for OnDestroy to disconnect; a wheel
  // outliving this checker would otherwise call into a destroyed object.
  if (WheelCollisionPropagate* w = frontWheelCollision.Get()) {
    frontConnection_ = w->wheelCollisionEvent.Connect([this](engine::Collision2D& c) { OnWheelCollision(c); });
  }
  if (WheelCollisionPropagate* w = backWheelCollision.Get()) {
    backConnection_ = w->wheelCollisionEvent.Connect([this](engine::Collision2D& c) { OnWheelCollision(c); });
  }
}

void PlayerCollisionChecker::Start() {
  // So that the first airborne step of a new bike reports a jump.
  isFrontGrounded_ = true;
  isBackGrounded_ = true;
}

void PlayerCollisionChecker::OnDestroy() {
  if (WheelCollisionPropagate* w = frontWheelCollision.Get()) w->wheelCollisionEvent.Disconnect(frontConnection_);
  if (WheelCollisionPropagate* w = backWheelCollision.Get()) w->wheelCollisionEvent.Disconnect(backConnection_);
  frontConnection_ = backConnection_ = 0;
}

void PlayerCollisionChecker::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

GroundData PlayerCollisionChecker::FrontGroundData() const {
  return frontGrounder ? frontGrounder->GetGroundData() : GroundData{};
}

GroundData PlayerCollisionChecker::BackGroundData() const {
  return backGrounder ? backGrounder->GetGroundData() : GroundData{};
}

Player* PlayerCollisionChecker::OwnPlayer() const { return GetComponentInParent<Player>(true); }

Grounder* PlayerCollisionChecker::FrontGrounder() const { return frontGrounder.Get(); }
Grounder* PlayerCollisionChecker::BackGrounder() const { return backGrounder.Get(); }
Grounder* PlayerCollisionChecker::BottomGrounder() const { return bottomGrounder.Get(); }

void PlayerCollisionChecker::OnPhysicsStep() {
  // All grounders are stepped before any is read, so the events below compare results of the same
  // physics step.
  if (Grounder* g = bottomGrounder.Get()) g->CalledPhysicsStep();
  if (Grounder* g = frontGrounder.Get()) g->CalledPhysicsStep();
  if (Grounder* g = backGrounder.Get()) g->CalledPhysicsStep();

  if (PlayerMovement* m = movement.Get()) m->SetStuck(bottomGrounder && bottomGrounder->IsGrounded());

  const bool f = frontGrounder && frontGrounder->IsGrounded();
  const bool b = backGrounder && backGrounder->IsGrounded();
  // F and B are the previous step, f and b this one. Front wheel first: GroundedFront and Grounded
  // now, then GroundedBack and FullyGrounded when the back follows.
  const bool F = isFrontGrounded_;
  const bool B = isBackGrounded_;

  if (f && !F) GroundedFront.Raise();
  if (b && !B) GroundedBack.Raise();
  // Needs both wheels off: going from front only to back only in one step raises GroundedBack but
  // no jump.
  if ((F || B) && !f && !b) Jumped.Raise();
  // Both wheels landing in the same step end here too, so they raise Grounded and not
  // FullyGrounded, and the front grounder's piece gets the glass check.
  if (!F && !B && (f || b)) {
    Grounded.Raise();
    Grounder* landed = f ? frontGrounder.Get() : backGrounder.Get();
    if (landed) UpdateRoadPiece(landed->GetGroundData(), landed->CurrentRoadPiece(), OwnPlayer());
  } else if ((F != B) && f && b) {
    FullyGrounded.Raise();
    // Exactly one wheel was down before and both are now, so f != F holds when the front is the
    // newcomer; its piece is the one not yet checked.
    Grounder* landed = (f != F) ? frontGrounder.Get() : backGrounder.Get();
    if (landed) UpdateRoadPiece(landed->GetGroundData(), landed->CurrentRoadPiece(), OwnPlayer());
  }

  // Stored after the events: a listener of Grounded still reads the previous step.
  isFrontGrounded_ = f;
  isBackGrounded_ = b;
}

void PlayerCollisionChecker::UpdateRoadPiece(const GroundData& groundData, RoadPiece* piece, Player* player) {
  if (!piece) return;
  // World up stands in for the bike's own up direction when there is no player.
  engine::Vector2 up{0.0f, 1.0f};
  if (player) up = engine::Vector2(player->transform()->up());
  // The slowdown applies only when the piece answers true; an unbroken piece leaves the bike's
  // speed alone.
  if (!piece->HandlePlayerGlassCollision(groundData, up)) return;
  if (player) {
    const GlassRoadSettings& s = RoadPieceSettings::Glass();
    player->ApplyGlassRoadHit(s.breakImpactVelocityMultiplier, s.breakImpactAngularVelocityMultiplier);
  }
}

void PlayerCollisionChecker::OnObstacleHit() {
  if (isHit_) return;
  Hit();
}

void PlayerCollisionChecker::Hit() {
  // Set before the event, so a listener that reports an obstacle again is turned away by the
  // isHit_ checks instead of raising ObstacleHit twice.
  isHit_ = true;
  ObstacleHit.Raise();
}

void PlayerCollisionChecker::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (isHit_) return;
  const engine::Collider2D* other = collision.collider();
  if (!other) return;
  const int layer = other->layer();
  // Ground is tested first, so a layer in both masks is handled as ground and can be forgiven by
  // HandleGroundContact.
  if (ZK::UtilityExtensions::Includes(groundLayer, layer)) {
    HandleGroundContact(collision);
  } else if (ZK::UtilityExtensions::Includes(obstacleLayer, layer)) {
    Hit();
  }
}

void PlayerCollisionChecker::HandleGroundContact(engine::Collision2D& collision) {
  RoadPiece* piece = PieceOf(collision.collider());
  // Must come before the NonLethal test below, since shattering can change its answer.
  if (piece) UpdateRoadPiece(ContactGroundData(collision), piece, OwnPlayer());
  const engine::Collider2D* own = collision.otherCollider();
  const bool ignored = std::any_of(deathIgnoreColliders.begin(), deathIgnoreColliders.end(),
                                   [own](const engine::Ref<engine::Collider2D>& c) { return c.Get() == own; });
  // The glass check may have made the piece non-lethal.
  if (ignored || (piece && piece->NonLethal()) || isHit_) return;
  Hit();
}

void PlayerCollisionChecker::OnWheelCollision(engine::Collision2D& collision) {
  // Contacts still queued from the crash step must not break glass under a dead bike.
  if (isHit_) return;
  const engine::Collider2D* other = collision.collider();
  if (!other) return;
  // Ground under a wheel is normal riding, so it gets the glass check and no crash; only the
  // obstacle layers below are lethal to a wheel.
  if (RoadPiece* piece = PieceOf(other)) UpdateRoadPiece(ContactGroundData(collision), piece, OwnPlayer());
  if (ZK::UtilityExtensions::Includes(obstacleLayer, other->layer()) && !isHit_) Hit();
}

}  // namespace flipride
