/*
 * Supplies the upward step with which the header's handler searches climb the hierarchy.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/object/Transform.h"

namespace engine {

GameObject* ExecuteEvents::Parent(const GameObject& go) {
  const Transform* parent = go.transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

}  // namespace engine
