/*
 * Declares the screens' type registration, which takes the registry by reference.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace flipride {

void RegisterScreensTypes(engine::TypeRegistry& types);

}  // namespace flipride
