/*
 * Makes a body kinematic with continuous collision detection; a null body is ignored, and an
 * already kinematic one keeps its detection mode unless forced.
 */
#include "gameplay/track/PhysicsExtensions.h"

#include "engine/physics/Rigidbody2D.h"

namespace flipride {

void PhysicsExtensions::SetTrovikDefaults(engine::Rigidbody2D* body, bool forceReconfigure) {
  if (body == nullptr || (!forceReconfigure && body->isKinematic())) return;
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
}

}  // namespace flipride
