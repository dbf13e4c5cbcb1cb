/*
 * Declares the single call that adds the progression types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace flipride {

void RegisterProgressionTypes(engine::TypeRegistry& types);

}  // namespace flipride
