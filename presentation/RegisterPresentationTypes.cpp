#include "presentation/RegisterPresentationTypes.h"

#include "engine/asset/TypeRegistry.h"
#include "presentation/audio/MusicManager.h"

namespace flipride {

void RegisterPresentationTypes(engine::TypeRegistry& types) { types.RegisterComponent<MusicManager>("MusicManager"); }

}  // namespace flipride
