#pragma once

namespace engine {
class TypeRegistry;
}

namespace flipride {

// Makes the boot, run, mode, world, player and track types nameable in asset
// and scene files, and the settings root of the core (whose fields are
// registered here, with the game's settings types).
void RegisterGameplayTypes(engine::TypeRegistry& types);

}  // namespace flipride
