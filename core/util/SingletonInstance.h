#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace ZK {

// The static instance of a type T, for T to derive from (T is the type that
// Instance() answers). It is held as a weak handle, so it reads as none once
// its object is destroyed. T decides when to take the slot and which of its
// objects wins: the last one (SetInstance) or the first live one
// (ClaimInstance and the component forms below).
template <class T>
class SingletonInstance {
 public:
  static T* Instance() { return instance.Get(); }
  static bool HasInstance() { return static_cast<bool>(instance); }

 protected:
  static void SetInstance(T* self) { instance = self; }

  // Takes the slot unless another live object holds it; answers whether
  // `self` holds it now.
  static bool ClaimInstance(T* self) {
    if (instance && instance.Get() != self) return false;
    instance = self;
    return true;
  }

  // For a component: a loser is a copy from a scene loaded again and removes
  // its own object.
  static bool ClaimInstanceOrDestroy(T* self) {
    if (ClaimInstance(self)) return true;
    engine::Object::Destroy(self->gameObject());
    return false;
  }

  // ClaimInstanceOrDestroy, and the winner's object moves to the root and
  // outlives scene loads.
  static bool ClaimPersistentInstance(T* self) {
    if (!ClaimInstanceOrDestroy(self)) return false;
    self->transform()->SetParent(nullptr);
    engine::Object::DontDestroyOnLoad(self->gameObject());
    return true;
  }

  // A duplicate that goes leaves the holder in place.
  static void ReleaseInstance(const T* self) {
    if (instance.Get() == self) instance = nullptr;
  }

 private:
  static inline engine::Ref<T> instance;
};

}  // namespace ZK
