#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/scene/Scene.h"

namespace engine {

class Transform;

namespace detail {
struct SceneData;
}

// An entity in a scene: name, active flag, layer (0-31), tag, one Transform
// and any number of components. Owned by the engine: create with Create() or
// Instantiate(), end with Object::Destroy(). Outside code keeps Ref<GameObject>
// across frames, never the raw pointer.
class GameObject final : public Object {
 public:
  static constexpr int kLayerCount = 32;

  // A new active object in the scene currently being built by a load, else in
  // the active scene (else the persistent scene when no scene is loaded).
  static GameObject* Create(std::string name = "GameObject");
  static GameObject* Create(std::string name, Scene scene);
  // An object outside every scene that never activates: the original of
  // later Instantiate calls (configured objects, pooled templates).
  static GameObject* CreateTemplate(std::string name);

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene scene() const;
  bool isTemplate() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  int layer() const { return layer_; }
  // Layers outside 0-31 are refused with an error line.
  void SetLayer(int layer);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Adds a component. On an active object Awake and OnEnable run before this
  // returns. A T that can be copy-constructed is copied that way by
  // Instantiate unless a cloner is registered (delete the copy constructor of
  // a component that must not be copied member by member).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "T must derive from engine::Component");
    static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    if constexpr (std::is_copy_constructible_v<T>) {
      static_cast<Component*>(raw)->copyFn_ = &CopyConstruct<T>;
    }
    if (!AttachComponent(std::move(c))) return nullptr;
    return raw;
  }
  // Adds a component built elsewhere (a type registry creating by name).
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const;
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  // This object first, then descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  int componentCount() const { return static_cast<int>(components_.size()); }
  Component* GetComponentAt(int index) const;

  // First active object of the loaded scenes (persistent scene included) with
  // this name, or with this path of names ("Root/Child"); a path starting with
  // '/' matches roots only.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Object;
  friend class Component;
  friend class Transform;
  friend struct EngineContextAccess;
  friend struct InstantiateAccess;

  explicit GameObject(std::string name);

  template <class T>
  static std::unique_ptr<Component> CopyConstruct(const Component& source) {
    return std::make_unique<T>(static_cast<const T&>(source));
  }

  // False (component dropped, error line) when the object is being destroyed.
  bool AttachComponent(std::unique_ptr<Component> component);
  // Tree walking without needing Transform's definition here.
  int ChildCount() const;
  GameObject* ChildAt(int index) const;
  GameObject* ParentObject() const;

  template <class T>
  static T* FindInTree(const GameObject& go, bool includeInactive);
  template <class T>
  static void CollectInTree(const GameObject& go, bool includeInactive, std::vector<T*>& out);

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  detail::SceneData* scene_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;  // teardown started; no new components or routines
};

// Deep copy of an object tree: every component is cloned (Component::Clone),
// references inside the tree are pointed at the copies, then the copy is
// activated (Awake/OnEnable). The copy is named "<name>(Clone)".
GameObject* Instantiate(const GameObject& original);
GameObject* Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, float angle, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Scene scene);
// Copies the component's whole GameObject and returns the matching component.
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T& component, Transform* parent = nullptr) {
  const GameObject* go = component.gameObject();
  if (!go) return nullptr;
  int index = 0;
  for (int i = 0; i < go->componentCount(); ++i) {
    if (go->GetComponentAt(i) == &component) index = i;
  }
  GameObject* copy = Instantiate(*go, parent, false);
  if (!copy || index >= copy->componentCount()) return nullptr;
  return dynamic_cast<T*>(copy->GetComponentAt(index));
}

// ---- templates ----

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (!c->destroyed_) {
      if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_) {
    if (!c->destroyed_) {
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  GetComponents(out);
  return out;
}

template <class T>
T* GameObject::FindInTree(const GameObject& go, bool includeInactive) {
  if (!includeInactive && !go.activeInHierarchy_ && !go.isTemplate()) return nullptr;
  if (T* t = go.GetComponent<T>()) return t;
  for (int i = 0, n = go.ChildCount(); i < n; ++i) {
    if (T* t = FindInTree<T>(*go.ChildAt(i), includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
void GameObject::CollectInTree(const GameObject& go, bool includeInactive, std::vector<T*>& out) {
  if (!includeInactive && !go.activeInHierarchy_ && !go.isTemplate()) return;
  go.GetComponents(out);
  for (int i = 0, n = go.ChildCount(); i < n; ++i) {
    CollectInTree<T>(*go.ChildAt(i), includeInactive, out);
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  return FindInTree<T>(*this, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInTree<T>(*this, includeInactive, out);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* go = this; go; go = go->ParentObject()) {
    if (!includeInactive && !go->activeInHierarchy_ && !go->isTemplate()) continue;
    if (T* c = go->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
bool Component::TryGetComponent(T*& out) const {
  out = GetComponent<T>();
  return out != nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

// Every live component of type T on objects in loaded scenes; inactive ones
// only when asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

namespace detail {
// Roots of every loaded scene (persistent scene included), in scene order.
void CollectLoadedRoots(std::vector<GameObject*>& out);
}  // namespace detail

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<GameObject*> roots;
  detail::CollectLoadedRoots(roots);
  std::vector<T*> out;
  for (GameObject* r : roots) {
    std::vector<T*> part = r->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  std::vector<GameObject*> roots;
  detail::CollectLoadedRoots(roots);
  for (GameObject* r : roots) {
    if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

}  // namespace engine

#include "engine/object/Transform.h"
