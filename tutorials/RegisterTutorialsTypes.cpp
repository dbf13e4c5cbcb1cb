/*
 * Adds the FirstRunTutorial asset class to the given type registry under its own name.
 */
#include "tutorials/RegisterTutorialsTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "tutorials/firstrun/FirstRunTutorial.h"

namespace flipride {

void RegisterTutorialsTypes(engine::TypeRegistry& types) { types.RegisterAsset<FirstRunTutorial>("FirstRunTutorial"); }

}  // namespace flipride
