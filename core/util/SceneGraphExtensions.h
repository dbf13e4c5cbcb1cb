#pragma once

#include <cmath>
#include <type_traits>
#include <vector>

#include "core/util/UtilityExtensions.h"
#include "engine/asset/Asset.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/platform/Log.h"

// Scene-graph conveniences: show and hide, parenting with a reset local
// transform, component lookup, destroying children. They sit beside the
// layer-mask tests of UtilityExtensions.h, in the same namespace. Null
// arguments do nothing (and give null back).
namespace ZK::UtilityExtensions {

namespace detail {
template <class T>
concept ComponentType = std::is_base_of_v<engine::Component, T> && !std::is_same_v<T, engine::Transform>;

inline engine::GameObject* ObjectOf(engine::GameObject* gameObject) { return gameObject; }
inline engine::GameObject* ObjectOf(const engine::Component* component) {
  return component != nullptr ? component->gameObject() : nullptr;
}
}  // namespace detail

// ---- show and hide ----

inline void Show(engine::GameObject* gameObject, bool active) {
  if (gameObject != nullptr) gameObject->SetActive(active);
}
inline void Show(const engine::Component* component, bool active) { Show(detail::ObjectOf(component), active); }
inline void Show(engine::GameObject* gameObject) { Show(gameObject, true); }
inline void Show(const engine::Component* component) { Show(component, true); }
inline void Hide(engine::GameObject* gameObject) { Show(gameObject, false); }
inline void Hide(const engine::Component* component) { Show(component, false); }

// The object's own active flag, its parents not considered.
inline bool IsVisibleLocal(const engine::Component* component) {
  const engine::GameObject* go = detail::ObjectOf(component);
  return go != nullptr && go->activeSelf();
}
// Whether the object is active in the hierarchy.
inline bool IsVisible(const engine::Component* component) {
  const engine::GameObject* go = detail::ObjectOf(component);
  return go != nullptr && go->activeInHierarchy();
}

// ---- transforms and parenting ----

inline void ResetTransform(engine::Transform* transform, engine::Vector3 localPosition,
                           engine::Quaternion localRotation, engine::Vector3 localScale) {
  if (transform == nullptr) return;
  transform->SetLocalPosition(localPosition);
  transform->SetLocalRotation(localRotation);
  transform->SetLocalScale(localScale);
}
inline void ResetTransform(engine::Transform* transform) {
  ResetTransform(transform, engine::Vector3::zero(), engine::Quaternion::identity(), engine::Vector3::one());
}

// Makes it a child of `parent`, sets the object's own layer (not its
// children's) and places it at `localPosition` with no local rotation and
// unit scale.
inline void SetParent(engine::Transform* transform, engine::Transform* parent, int layer,
                      engine::Vector3 localPosition) {
  if (transform == nullptr) return;
  transform->SetParent(parent, false);
  transform->gameObject()->SetLayer(layer);
  ResetTransform(transform, localPosition, engine::Quaternion::identity(), engine::Vector3::one());
}
inline void SetParent(engine::Transform* transform, engine::Transform* parent, int layer) {
  SetParent(transform, parent, layer, engine::Vector3::zero());
}
inline void SetParent(const engine::Component* component, engine::Transform* parent, int layer,
                      engine::Vector3 localPosition) {
  if (component != nullptr) SetParent(component->transform(), parent, layer, localPosition);
}
inline void SetParent(const engine::Component* component, engine::Transform* parent, int layer) {
  SetParent(component, parent, layer, engine::Vector3::zero());
}
inline void SetParent(engine::GameObject* gameObject, engine::Transform* parent, int layer,
                      engine::Vector3 localPosition) {
  if (gameObject != nullptr) SetParent(gameObject->transform(), parent, layer, localPosition);
}
inline void SetParent(engine::GameObject* gameObject, engine::Transform* parent, int layer) {
  SetParent(gameObject, parent, layer, engine::Vector3::zero());
}

// ---- instantiating under a parent ----

// A copy of the template, parented as SetParent does.
inline engine::GameObject* Instantiate(const engine::GameObject& original, engine::Transform* parent, int layer,
                                       engine::Vector3 localPosition) {
  engine::GameObject* copy = engine::Instantiate(original, parent, false);
  SetParent(copy, parent, layer, localPosition);
  return copy;
}
inline engine::GameObject* Instantiate(const engine::GameObject& original, engine::Transform* parent, int layer) {
  return Instantiate(original, parent, layer, engine::Vector3::zero());
}
template <detail::ComponentType T>
T* Instantiate(const T& original, engine::Transform* parent, int layer, engine::Vector3 localPosition) {
  T* copy = engine::Instantiate(original, parent);
  SetParent(copy, parent, layer, localPosition);
  return copy;
}
template <detail::ComponentType T>
T* Instantiate(const T& original, engine::Transform* parent, int layer) {
  return Instantiate(original, parent, layer, engine::Vector3::zero());
}
template <class T>
void Instantiate(const T& original, engine::Transform* parent, int layer, T*& copy) {
  copy = Instantiate(original, parent, layer);
}
template <class T>
void Instantiate(const T& original, engine::Transform* parent, int layer, engine::Vector3 localPosition, T*& copy) {
  copy = Instantiate(original, parent, layer, localPosition);
}

// Clones under the component's transform, on the component's own layer.
template <class T>
auto InstantiateSmart(const T& original, const engine::Component* parent, engine::Vector3 localPosition)
    -> decltype(Instantiate(original, static_cast<engine::Transform*>(nullptr), 0, localPosition)) {
  if (parent == nullptr) return nullptr;
  return Instantiate(original, parent->transform(), parent->gameObject()->layer(), localPosition);
}
template <class T>
auto InstantiateSmart(const T& original, const engine::Component* parent)
    -> decltype(InstantiateSmart(original, parent, engine::Vector3::zero())) {
  return InstantiateSmart(original, parent, engine::Vector3::zero());
}

// ---- destroying ----

// At once when `immediate`, else at the end of the frame.
inline void Destroy(engine::GameObject* gameObject, bool immediate) {
  if (gameObject == nullptr) return;
  if (immediate) {
    engine::Object::DestroyImmediate(gameObject);
  } else {
    engine::Object::Destroy(gameObject);
  }
}

// Hides and destroys the component's children, the last child first.
template <class T>
void DestroyChildren(T* component, bool immediate) {
  static_assert(std::is_base_of_v<engine::Component, T>, "children of a component's object");
  if (component == nullptr || component->gameObject() == nullptr) {
    engine::Debug::LogWarning("Behaviour null, cannot release children");
    return;
  }
  engine::Transform* transform = component->transform();
  for (int i = transform->childCount() - 1; i >= 0; --i) {
    engine::GameObject* child = transform->GetChild(i)->gameObject();
    child->SetActive(false);
    Destroy(child, immediate);
  }
}
template <class T>
void DestroyChildren(T* component) {
  DestroyChildren(component, false);
}

// ---- component lookup ----

template <detail::ComponentType T>
T* GetOrCreateComponent(engine::GameObject* gameObject) {
  if (gameObject == nullptr) return nullptr;
  T* found = gameObject->GetComponent<T>();
  return found != nullptr ? found : gameObject->AddComponent<T>();
}
template <detail::ComponentType T>
T* GetOrCreateComponent(const engine::Component* component) {
  return GetOrCreateComponent<T>(detail::ObjectOf(component));
}

// `check` when it already holds a live component; otherwise the object's T
// (added when missing and `create` is set), stored into `check`.
template <detail::ComponentType T>
T* GetComponentSmart(engine::GameObject* gameObject, engine::Ref<T>& check, bool create) {
  if (check) return check.Get();
  if (gameObject == nullptr) return nullptr;
  T* found = gameObject->GetComponent<T>();
  if (found == nullptr && create) found = gameObject->AddComponent<T>();
  check = found;
  return found;
}
template <detail::ComponentType T>
T* GetComponentSmart(const engine::Component* component, engine::Ref<T>& check, bool create) {
  return GetComponentSmart<T>(detail::ObjectOf(component), check, create);
}

// The T components of the direct children that have one, in child order.
template <class T>
std::vector<T*> GetComponentsInImmediateChildren(const engine::Transform* transform) {
  std::vector<T*> found;
  if (transform == nullptr) return found;
  for (engine::Transform* child : transform->children()) {
    if (T* c = child->gameObject()->GetComponent<T>()) found.push_back(c);
  }
  return found;
}

// Turns the transform about the depth axis so that its up axis points at the
// position in the plane (the position's depth is ignored).
inline void LookAt2D(engine::Transform* transform, engine::Vector3 worldPosition) {
  if (transform == nullptr) return;
  const engine::Vector3 from = transform->position();
  const float dx = worldPosition.x - from.x;
  const float dy = worldPosition.y - from.y;
  if (dx == 0.0f && dy == 0.0f) return;
  transform->SetAngle(std::atan2(dy, dx) * engine::Mathf::Rad2Deg - 90.0f);
}

// Configuration assets are only stored by the editor; the game keeps them as read.
inline void SaveAsset(const engine::Asset*) {}

}  // namespace ZK::UtilityExtensions
