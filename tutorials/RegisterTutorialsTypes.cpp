#include "tutorials/RegisterTutorialsTypes.h"

#include "engine/asset/TypeRegistry.h"
#include "tutorials/firstrun/FirstRunTutorial.h"

namespace flipride {

void RegisterTutorialsTypes(engine::TypeRegistry& types) { types.RegisterAsset<FirstRunTutorial>("FirstRunTutorial"); }

}  // namespace flipride
