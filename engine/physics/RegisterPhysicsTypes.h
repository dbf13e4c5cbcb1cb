#pragma once

namespace engine {

class TypeRegistry;

// Makes the physics types nameable in asset and scene files: the asset
// "PhysicsMaterial2D" and the components "Rigidbody2D", "BoxCollider2D",
// "CircleCollider2D", "PolygonCollider2D", "EdgeCollider2D", "WheelJoint2D".
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
