#pragma once

#include <functional>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

// Delivers an event to the handlers of one object or of the first object up
// the hierarchy that has one.
struct ExecuteEvents {
  // The enabled components of `go` (active in the hierarchy) that take T.
  template <class T>
  static std::vector<T*> Handlers(const GameObject& go) {
    std::vector<T*> out;
    if (!go.activeInHierarchy()) return out;
    for (Component* c : go.GetComponents<Component>()) {
      if (!c->isActiveAndEnabled()) continue;
      if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
  }

  // Calls every handler of `go`; false when it has none.
  template <class T>
  static bool Execute(GameObject* go, const std::function<void(T&)>& call) {
    if (go == nullptr) return false;
    const std::vector<T*> handlers = Handlers<T>(*go);
    for (T* h : handlers) call(*h);
    return !handlers.empty();
  }

  // The object itself or its nearest ancestor that takes T; null for none.
  template <class T>
  static GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* o = go; o != nullptr; o = Parent(*o)) {
      if (!Handlers<T>(*o).empty()) return o;
    }
    return nullptr;
  }

  // Execute on GetEventHandler; the object that took it, or null.
  template <class T>
  static GameObject* ExecuteHierarchy(GameObject* go, const std::function<void(T&)>& call) {
    GameObject* target = GetEventHandler<T>(go);
    if (target) Execute<T>(target, call);
    return target;
  }

  static GameObject* Parent(const GameObject& go);
};

}  // namespace engine
