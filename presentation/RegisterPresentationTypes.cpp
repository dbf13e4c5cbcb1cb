#include "presentation/RegisterPresentationTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "presentation/audio/MusicManager.h"

namespace flipride {

void RegisterPresentationTypes(engine::TypeRegistry& types) { types.RegisterComponent<MusicManager>("MusicManager"); }

}  // namespace flipride
