#pragma once

namespace engine {
class TypeRegistry;
}

namespace ZK {

// Asset types of core/values that files may name.
void RegisterValueTypes(engine::TypeRegistry& types);

}  // namespace ZK
