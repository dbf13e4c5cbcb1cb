#pragma once

namespace engine {
class TypeRegistry;
}

namespace flipride {

// The bike's types and the track parts it rides on.
void RegisterPlayerTypes(engine::TypeRegistry& types);

}  // namespace flipride
