/*
 * Declares the call that adds the tutorials' asset type to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace flipride {

void RegisterTutorialsTypes(engine::TypeRegistry& types);

}  // namespace flipride
