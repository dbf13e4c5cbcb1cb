/*
 * Declares the single entry point for registering the presentation types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace flipride {

void RegisterPresentationTypes(engine::TypeRegistry& types);

}  // namespace flipride
