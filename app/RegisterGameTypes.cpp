/*
 * Hands one type registry to the registration function of each library in turn, engine and core
 * first, devtools last. It keeps no state: the same reference goes to each call, so a library left
 * out of the list adds no types through this function.
 */
#include "app/RegisterGameTypes.h"

#include "core/RegisterCoreTypes.h"
#include "devtools/RegisterDevtoolsTypes.h"
#include "economy/RegisterEconomyTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "presentation/RegisterPresentationTypes.h"
#include "progression/RegisterProgressionTypes.h"
#include "screens/RegisterScreensTypes.h"
#include "services/RegisterServicesTypes.h"
#include "tutorials/RegisterTutorialsTypes.h"

namespace flipride {

void RegisterGameTypes(engine::TypeRegistry& types) {
  engine::RegisterEngineTypes(types);
  ZK::RegisterCoreTypes(types);
  RegisterGameplayTypes(types);
  RegisterPresentationTypes(types);
  RegisterEconomyTypes(types);
  RegisterProgressionTypes(types);
  RegisterScreensTypes(types);
  RegisterTutorialsTypes(types);
  RegisterServicesTypes(types);
  RegisterDevtoolsTypes(types);
}

}  // namespace flipride
