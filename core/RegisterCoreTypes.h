#pragma once

namespace engine {
class TypeRegistry;
}

namespace ZK {

// Registers the core library's asset and component types under the names
// that asset and scene files use.
void RegisterCoreTypes(engine::TypeRegistry& types);

}  // namespace ZK
