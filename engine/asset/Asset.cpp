/*
 * Refuses to destroy an asset: it logs an error and returns.
 */
#include "engine/asset/Asset.h"

#include "engine/platform/Log.h"

namespace engine {

void Asset::DestroyObject() {
  Debug::LogError("Destroying assets is not permitted: '" + name() + "' stays loaded", this);
}

}  // namespace engine
