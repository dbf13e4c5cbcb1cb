#pragma once

namespace engine {
class Rigidbody2D;
}

namespace flipride {

class PhysicsExtensions {
 public:
  // Makes a moving track body kinematic with continuous collision, unless it
  // is kinematic already and `forceReconfigure` is false. (Bodies write
  // their pose after every step, so there is no interpolation to set.)
  static void SetTrovikDefaults(engine::Rigidbody2D* body, bool forceReconfigure);
};

}  // namespace flipride
