/*
 * Registers the two component types DebugOnly and ReleaseOnly with the engine's type registry
 * under their text names.
 */
#include "core/util/UtilTypes.h"

#include "core/util/DebugOnly.h"
#include "core/util/ReleaseOnly.h"
#include "engine/asset/TypeRegistration.h"

namespace ZK {

void RegisterUtilTypes(engine::TypeRegistry& types) {
  types.RegisterComponent<DebugOnly>("DebugOnly");
  types.RegisterComponent<ReleaseOnly>("ReleaseOnly");
}

}  // namespace ZK
