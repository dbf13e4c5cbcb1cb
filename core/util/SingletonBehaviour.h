#pragma once

#include "core/util/SingletonInstance.h"
#include "engine/object/Component.h"

namespace ZK {

// A scene component type with a static Instance: the component of the type
// created last, with no duplicate check. T is the subclass itself. Types
// whose first object wins take SingletonInstance directly.
template <class T>
class SingletonBehaviour : public engine::Component, public SingletonInstance<T> {
 protected:
  SingletonBehaviour() = default;
  SingletonBehaviour(const SingletonBehaviour&) = default;

  // Subclasses that add to it call this first.
  void Awake() override { SingletonInstance<T>::SetInstance(static_cast<T*>(this)); }
  // Every subclass has its own start step.
  void Start() override = 0;
};

}  // namespace ZK
