/*
 * Places an edge collider under a followed target on every physics step. A ray cast against the
 * target's up direction looks for ground; a hit gives position and tilt from the surface, a miss
 * puts the edge at the ray's full reach below the target. Position, last up vector and last follow
 * position carry over from step to step.
 */
#include "gameplay/track/FakeFloor.h"

#include <cmath>

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/player/Physics2DExtension.h"
#include "gameplay/player/PlayerState.h"

namespace flipride {

void FakeFloor::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

void FakeFloor::Awake() {
  // The world pose is kept while detaching, so that later movement of the former parent no longer
  // carries the floor along.
  transform()->SetParent(nullptr, true);
  _edgeCollider = GetComponent<engine::EdgeCollider2D>();
  if (followTarget) _lastFollowPos = engine::Vector2(followTarget->position());
  // The follow velocity is a difference of positions: a shift of the origin
  // moves the target without it having travelled.
  originShift_.Listen([this](engine::Vector2 offset) { _lastFollowPos -= offset; });
}

// The shift callback captures this, so listening has to end before the component is gone.
void FakeFloor::OnDestroy() { originShift_.Stop(); }

void FakeFloor::FixedUpdate() {
  engine::Transform* target = followTarget.Get();
  if (!target) return;
  const float dt = engine::Time::fixedDeltaTime();

  if (_edgeCollider) {
    const bool grounded = playerState && playerState->IsGrounded();
    // Without a rigidbody the spin counts as slow, which leaves the edge enabled.
    const bool slowSpin = !followRigidbody || std::fabs(followRigidbody->angularVelocity()) <= maxFollowAngularVelocity;
    // A bike spinning fast in the air passes through.
    _edgeCollider->SetEnabled(grounded || slowSpin);
  }

  const engine::Vector2 p(target->position());
  _lastVelocity = p - _lastFollowPos;
  const engine::Vector2 targetUp(target->up());
  _hit = Physics2DExtension::RaycastNoTriggers(p + _lastVelocity * dt, -targetUp, maxGroundCheckDistance, groundLayer);

  engine::Vector2 position;
  engine::Vector2 newUp;
  if (_hit) {
    position = _hit.point + _hit.normal * followOffset;
    newUp = _hit.normal;
  } else {
    position = p - targetUp * maxGroundCheckDistance;
    newUp = targetUp;
  }
  _lastFollowPos = p;

  // Only turns at or above the threshold are eased; smaller ones apply at once. With a factor of 1
  // and a step of 0.02 s, the up vector moves by at most 0.02.
  if (engine::Vector2::Angle(newUp, _lastUpVector) >= rotationSmoothingThresholdAngle) {
    newUp = engine::Vector2::MoveTowards(_lastUpVector, newUp, rotationSmoothingFactor * dt);
  }
  float angle = transform()->angle();
  // Converts up into a rotation about z: (0, 1) gives 0 degrees and (-1, 0) gives 90. A zero
  // vector has no direction, so the present angle stays.
  if (newUp.sqrMagnitude() > 0.0f) angle = std::atan2(-newUp.x, newUp.y) * engine::Mathf::Rad2Deg;
  transform()->SetPositionAndAngle(engine::Vector3{position.x, position.y, 0.0f}, angle);
  _lastUpVector = newUp;
}

}  // namespace flipride
