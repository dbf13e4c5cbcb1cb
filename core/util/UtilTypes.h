#pragma once

namespace engine {
class TypeRegistry;
}

namespace ZK {

// Component types of core/util that scene files may name.
void RegisterUtilTypes(engine::TypeRegistry& types);

}  // namespace ZK
