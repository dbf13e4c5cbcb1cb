#pragma once

namespace engine {

class TypeRegistry;

// Makes the engine's physics and render types nameable in asset and scene
// files: the assets "PhysicsMaterial2D" and "Material", and the components
// "Rigidbody2D", "BoxCollider2D", "CircleCollider2D", "PolygonCollider2D",
// "EdgeCollider2D", "WheelJoint2D", "Camera", "ShapeRenderer",
// "LineRenderer", "TextRenderer", "PhysicsDebugView", "ParticleSystem", the
// asset "AudioClip" and the component "AudioSource".
// ("Prefab" is there in every registry.)
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
