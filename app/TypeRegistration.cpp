#include "app/TypeRegistration.h"

#include "core/RegisterCoreTypes.h"
#include "core/remote/RegisterRemoteTypes.h"
#include "core/util/UtilTypes.h"
#include "core/values/ValueTypes.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RegisterRenderTypes.h"

namespace flipride {

void RegisterAllTypes(engine::TypeRegistry& types) {
  engine::RegisterPhysicsTypes(types);
  engine::RegisterRenderTypes(types);
  ZK::RegisterValueTypes(types);
  ZK::RegisterUtilTypes(types);
  ZK::RegisterCoreTypes(types);
  ZK::RegisterRemoteTypes(types);
}

}  // namespace flipride
