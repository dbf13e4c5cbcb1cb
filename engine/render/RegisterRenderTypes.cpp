/*
 * Ties each render type to the name that asset and scene files use for it. Material goes in as an
 * asset, the others as components; changing a string here stops existing files that use the old
 * name from finding their type.
 */
#include "engine/render/RegisterRenderTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PhysicsDebugView.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
  types.RegisterAsset<Material>("Material");
  types.RegisterComponent<Camera>("Camera");
  types.RegisterComponent<ShapeRenderer>("ShapeRenderer");
  types.RegisterComponent<LineRenderer>("LineRenderer");
  types.RegisterComponent<TextRenderer>("TextRenderer");
  types.RegisterComponent<PhysicsDebugView>("PhysicsDebugView");
  types.RegisterComponent<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
