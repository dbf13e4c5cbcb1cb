/*
 * Registers BuildInfoRuntime as an asset type under its own class name.
 */
#include "core/values/ValueTypes.h"

#include "core/values/BuildInfoRuntime.h"
#include "engine/asset/TypeRegistration.h"

namespace ZK {

void RegisterValueTypes(engine::TypeRegistry& types) { types.RegisterAsset<BuildInfoRuntime>("BuildInfoRuntime"); }

}  // namespace ZK
