/*
 * Declares the registration of the developer tool types, with TypeRegistry only forward declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace flipride {

void RegisterDevtoolsTypes(engine::TypeRegistry& types);

}  // namespace flipride
