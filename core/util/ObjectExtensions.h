#pragma once

#include "engine/object/GameObject.h"

namespace ZK::ObjectExtensions {

// Activates or deactivates the scene object that holds the component.
inline void SetActive(engine::Component* component, bool active) {
  if (component != nullptr && component->gameObject() != nullptr) component->gameObject()->SetActive(active);
}

}  // namespace ZK::ObjectExtensions
