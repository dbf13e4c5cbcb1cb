/*
 * Declares the function that registers the game events' asset types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace flipride {

void RegisterGameEventTypes(engine::TypeRegistry& types);

}  // namespace flipride
