/*
 * Moves a body along a cosine curve worked out from the total of fixed steps, so errors in
 * position do not add up. Awake captures the start that LocalPositionAt builds on.
 */
#include "gameplay/track/LaserMover.h"

#include <cmath>

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/track/PhysicsExtensions.h"

namespace flipride {

void LaserMover::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

void LaserMover::Awake() {
  localStart_ = transform()->localPosition();
  PhysicsExtensions::SetTrovikDefaults(body.Get(), false);
}

engine::Vector3 LaserMover::LocalPositionAt(float seconds) const {
  // A period of zero or less holds the place that `phase` selects instead of dividing by zero.
  const float turn = period > 0.0f ? seconds / period + phase : phase;
  // With period 2 and phase 0, 0.5 s gives 0.5, 1 s gives 1 and 2 s is back at 0.
  const float share = 0.5f - 0.5f * std::cos(2.0f * engine::Mathf::PI * turn);
  return localStart_ + engine::Vector3(travel.x * share, travel.y * share, 0.0f);
}

void LaserMover::FixedUpdate() {
  elapsed_ += engine::Time::fixedDeltaTime();
  const engine::Vector3 local = LocalPositionAt(elapsed_);
  const engine::Transform* parent = transform()->parent();
  const engine::Vector3 world = parent ? parent->TransformPoint(local) : local;
  if (engine::Rigidbody2D* rb = body.Get()) {
    rb->MovePosition({world.x, world.y});
  } else {
    transform()->SetPosition(world);
  }
}

}  // namespace flipride
