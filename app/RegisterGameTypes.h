#pragma once

namespace engine {
class TypeRegistry;
}

namespace flipride {

// Registers every asset and component type of every library, so that asset
// and scene files can name them.
void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace flipride
