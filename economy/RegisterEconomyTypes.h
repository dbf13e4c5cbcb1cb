#pragma once

namespace engine {
class TypeRegistry;
}

namespace flipride {

void RegisterEconomyTypes(engine::TypeRegistry& types);
// The collection classes that a card service's settings may name (part of
// RegisterEconomyTypes).
void RegisterCardCollectionTypes();

}  // namespace flipride
