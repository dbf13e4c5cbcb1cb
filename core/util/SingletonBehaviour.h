#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace ZK {

// A scene component type with a static Instance: the component of the type
// created last, with no duplicate check. T is the subclass itself.
template <class T>
class SingletonBehaviour : public engine::Component {
 public:
  static T* Instance() { return instance.Get(); }
  // A live component is stored; a destroyed one counts as none.
  static bool HasInstance() { return static_cast<bool>(instance); }

 protected:
  SingletonBehaviour() = default;
  SingletonBehaviour(const SingletonBehaviour&) = default;

  // Subclasses that add to it call this first.
  void Awake() override { instance = static_cast<T*>(this); }
  // Every subclass has its own start step.
  void Start() override = 0;

  static inline engine::Ref<T> instance;
};

}  // namespace ZK
