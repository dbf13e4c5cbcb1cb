#pragma once

#include "engine/object/Component.h"
#include "engine/object/Signal.h"

namespace engine {
class Collision2D;
}

namespace flipride {

// Sits on a wheel, which has its own body, and hands the wheel's collisions
// on to whoever listens (the collision checker on the frame).
class WheelCollisionPropagate : public engine::Component {
 public:
  void OnCollisionEnter2D(engine::Collision2D& collision) override { wheelCollisionEvent.Raise(collision); }

  engine::Signal<engine::Collision2D&> wheelCollisionEvent;

  template <class V>
  void Fields(V&) {}
};

}  // namespace flipride
