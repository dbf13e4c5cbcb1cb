/*
 * Declares the services' registration function, which takes the engine's type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace flipride {

void RegisterServicesTypes(engine::TypeRegistry& types);

}  // namespace flipride
