#pragma once

namespace engine {

class TypeRegistry;

// Makes the render types nameable in asset and scene files: the asset
// "Material" and the components "Camera", "ShapeRenderer", "LineRenderer",
// "TextRenderer", "PhysicsDebugView", "ParticleSystem".
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
