#include "progression/RegisterProgressionTypes.h"

#include "engine/asset/TypeRegistration.h"

namespace flipride {

// Rank, challenges, achievements and events register their assets and components here.
void RegisterProgressionTypes(engine::TypeRegistry& types) { (void)types; }

}  // namespace flipride
