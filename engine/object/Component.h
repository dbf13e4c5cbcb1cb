#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Component;
class CloneContext;

// Supplied by the physics layer; the object model only passes them through.
class Collision2D;
class Collider2D;

// Makes a copy of a component (data only, not attached to any GameObject)
// for Instantiate.
using ComponentCloneFn = std::unique_ptr<Component> (*)(const Component& source);

// A part of a GameObject with a lifecycle. The engine calls, in this order:
//   Awake       once, when the component first sits on an active object
//               (at once for AddComponent on an active object, else on the
//               first activation);
//   OnEnable    each time it becomes enabled on an active object;
//   Start       once, before its first FixedUpdate/Update;
//   FixedUpdate every physics step, Update every frame, LateUpdate after all
//               Updates and routines of the frame;
//   OnDisable   each time it stops being enabled-and-active (also before
//               destruction);
//   OnDestroy   once, when destroyed, if Awake ran.
// Contact hooks come from the physics step; focus/pause/quit from the loop.
// Routines started here stop when the object goes inactive or the component
// is destroyed; switching `enabled` off leaves them running.
class Component : public Object {
 public:
  Component();
  // Copies data only: the copy belongs to no GameObject and has a fresh
  // identity and lifecycle.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  // A component's name is its GameObject's name.
  const std::string& name() const override;
  void SetName(std::string name) override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled, and its GameObject active in the hierarchy.
  bool isActiveAndEnabled() const;

  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  bool TryGetComponent(T*& out) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Runs the routine up to its first wait, then frame by frame. Refused (empty
  // handle, error line) when the object is inactive or being destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Lifecycle; public so the physics and platform layers can deliver them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Instantiate support. Clone() makes the data copy: the default uses the
  // cloner registered for this dynamic type (see RegisterCloner), else the
  // copy constructor captured by AddComponent<T>, else returns null (the
  // component is then left out of the copy with an error line).
  virtual std::unique_ptr<Component> Clone() const;
  // Called on every copy once the whole tree exists, so references into the
  // copied tree can be pointed at the copies (CloneContext::Remap).
  virtual void RemapReferences(const CloneContext& /*context*/) {}

  // Lets a type registry (e.g. one driven by field declarations) provide the
  // copy for a component type; it wins over the copy constructor.
  static void RegisterCloner(const std::type_info& type, ComponentCloneFn fn);

  // True for components that get frame callbacks; Transform does not.
  virtual bool ReceivesCallbacks() const { return true; }

 private:
  friend class GameObject;
  friend class Transform;
  friend struct EngineContextAccess;
  friend struct InstantiateAccess;

  GameObject* gameObject_ = nullptr;
  ComponentCloneFn copyFn_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered, in the frame lists
  bool startQueued_ = false;
  bool destroyed_ = false;  // OnDestroy delivered / being torn down
  int updateIndex_ = -1;    // slot in the engine's frame list
  int routineCount_ = 0;
};

// Maps originals of an Instantiate to their copies.
class CloneContext {
 public:
  // The copy of `original`, or `original` itself when it lies outside the
  // copied tree (references to outside objects are kept).
  Object* Map(Object* original) const;

  template <class T>
  Ref<T> Remap(const Ref<T>& ref) const {
    T* t = ref.Get();
    if (!t) return ref;
    return Ref<T>(static_cast<T*>(Map(t)));
  }
  template <class T>
  T* Remap(T* ptr) const {
    return ptr ? static_cast<T*>(Map(ptr)) : nullptr;
  }

  void Add(const Object* original, Object* copy);

 private:
  std::unordered_map<const Object*, Object*> pairs_;
};

}  // namespace engine

#include "engine/object/GameObject.h"
