#pragma once

namespace engine {
class TypeRegistry;
}

namespace flipride {

void RegisterEconomyTypes(engine::TypeRegistry& types);

}  // namespace flipride
