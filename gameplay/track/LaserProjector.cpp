/*
 * Casts a beam along the projector's right axis, finds the first hit that stops it, and draws the
 * line and sparks up to there. The cast stores its hits in lastHits, and both the drawing and the
 * kill test read that stored result, so LaserCast has to run before them. The dynamic beam casts
 * on each physics step and draws on each frame; the static one casts once and leaves detection to
 * a box trigger.
 */
#include "gameplay/track/LaserProjector.h"

#include <cmath>

#include "engine/asset/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/player/Physics2DExtension.h"
#include "gameplay/player/Player.h"
#include "gameplay/track/RoadPiece.h"

namespace flipride {

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void LaserProjector::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void LaserProjector::Start() {
  // UpdateVisuals writes world positions, so the line must be in world space before
  // InitializeLaser draws it.
  if (engine::LineRenderer* line = laserLine.Get()) line->SetUseWorldSpace(true);
  InitializeLaser();
}

void LaserProjector::OnEnable() {
  if (engine::LineRenderer* line = laserLine.Get()) line->SetEnabled(true);
}

void LaserProjector::OnDisable() {
  if (engine::LineRenderer* line = laserLine.Get()) line->SetEnabled(false);
  if (engine::ParticleSystem* sparks = impactParticle.Get()) sparks->Stop();
}

void LaserProjector::LaserCast() {
  lastHitCount = Physics2DExtension::RaycastNoTriggers(Flat(transform()->position()), Flat(transform()->right()),
                                                       maximumLength, hitLayer, lastHits);
}

bool LaserProjector::CheckGlassRoadHit(const engine::RaycastHit2D& hit) {
  const RoadPiece* piece = hit.collider ? hit.collider->GetComponent<RoadPiece>() : nullptr;
  return piece != nullptr && piece->IsGlass();
}

bool LaserProjector::HitInvalidTarget(const engine::RaycastHit2D& hit) {
  // The null test comes first because the trigger test dereferences the collider.
  return hit.collider == nullptr || hit.collider->isTrigger() || CheckGlassRoadHit(hit);
}

const engine::RaycastHit2D* LaserProjector::FirstValidHit() const {
  // Only the first lastHitCount entries belong to the last cast; the array itself has a fixed
  // size.
  for (int i = 0; i < lastHitCount; ++i) {
    if (!HitInvalidTarget(lastHits[static_cast<std::size_t>(i)])) return &lastHits[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

bool LaserProjector::CheckPlayerHit(engine::Rigidbody2D* body) {
  // A null body, as from a collider without a rigid body, counts as no hit.
  Player* player = body ? body->GetComponentInParent<Player>() : nullptr;
  return player != nullptr && player->CheckLaserHit(body);
}

void LaserProjector::UpdateVisuals() {
  const engine::Vector3 origin = transform()->position();
  const engine::RaycastHit2D* hit = FirstValidHit();
  engine::ParticleSystem* sparks = impactParticle.Get();
  engine::Vector3 end;
  if (hit != nullptr) {
    end = engine::Vector3(hit->point.x, hit->point.y, 0.0f);
    if (sparks != nullptr) {
      // The sparks are turned to face along the surface normal: a floor normal of (0, 1) gives 90
      // degrees.
      sparks->transform()->SetPositionAndAngle(end, std::atan2(hit->normal.y, hit->normal.x) * engine::Mathf::Rad2Deg);
      // The dynamic beam comes here every frame, so playing sparks are left to run on.
      if (!sparks->isPlaying()) sparks->Play();
    }
  } else {
    end = origin + transform()->right() * maximumLength;
    if (sparks != nullptr) sparks->Stop();
  }
  if (engine::LineRenderer* line = laserLine.Get()) line->SetPositions({origin, end});
}

void DynamicLaserProjector::FixedUpdate() {
  LaserCast();
  // Just the first valid hit is tested, so a solid object in front of the bike shields it.
  if (const engine::RaycastHit2D* hit = FirstValidHit()) CheckPlayerHit(hit->rigidbody);
}

void StaticLaserProjector::InitializeLaser() {
  // The order matters: the cast supplies the hit, UpdateVisuals writes the end points, and the box
  // is measured from those points.
  LaserCast();
  UpdateVisuals();
  engine::BoxCollider2D* box = triggerBox.Get();
  const engine::LineRenderer* line = laserLine.Get();
  if (box == nullptr || line == nullptr || line->positionCount() < 2) return;
  const float length = engine::Vector2::Distance(Flat(line->GetPosition(0)), Flat(line->GetPosition(1)));
  box->SetSize({length, box->size().y});
  // The box is centred on its offset, so half the length puts one end at the projector: a length
  // of 12 gives offset 6 and a span from 0 to 12.
  box->SetOffset({length * 0.5f, 0.0f});
  box->SetEnabled(true);
}

void StaticLaserProjector::OnTriggerEnter2D(engine::Collider2D& other) { CheckPlayerHit(other.attachedRigidbody()); }

}  // namespace flipride
