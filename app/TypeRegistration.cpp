/*
 * Fills one type registry by calling the register function of each engine, core and game module in
 * turn.
 */
#include "app/TypeRegistration.h"

#include "core/RegisterCoreTypes.h"
#include "core/remote/RegisterRemoteTypes.h"
#include "core/util/UtilTypes.h"
#include "core/values/ValueTypes.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/player/RegisterPlayerTypes.h"
#include "presentation/RegisterPresentationTypes.h"
#include "screens/RegisterScreensTypes.h"
#include "services/RegisterServicesTypes.h"
#include "tutorials/RegisterTutorialsTypes.h"

namespace flipride {

// The registry is filled in place and nothing is reported back. A new module with a register
// function of its own needs a call here, or its types do not reach the registry by this route.
void RegisterAllTypes(engine::TypeRegistry& types) {
  engine::RegisterPhysicsTypes(types);
  engine::RegisterRenderTypes(types);
  ZK::RegisterValueTypes(types);
  ZK::RegisterUtilTypes(types);
  ZK::RegisterCoreTypes(types);
  ZK::RegisterRemoteTypes(types);
  RegisterGameplayTypes(types);
  RegisterPlayerTypes(types);
  RegisterPresentationTypes(types);
  RegisterScreensTypes(types);
  RegisterTutorialsTypes(types);
  RegisterServicesTypes(types);
}

}  // namespace flipride
