#include "progression/RegisterProgressionTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "progression/events/RegisterGameEventTypes.h"

namespace flipride {

// Rank, challenges, achievements and events register their assets and components here.
void RegisterProgressionTypes(engine::TypeRegistry& types) { RegisterGameEventTypes(types); }

}  // namespace flipride
