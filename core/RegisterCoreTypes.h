#pragma once

namespace engine {
class TypeRegistry;
}

namespace ZK {

// Registers the core library's asset, component and value types (those of
// core/values, core/util and core/remote included) under the names that
// asset and scene files use.
void RegisterCoreTypes(engine::TypeRegistry& types);

}  // namespace ZK
