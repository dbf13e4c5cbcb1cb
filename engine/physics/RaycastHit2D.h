#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class PhysicsShape2D;

// One hit of a ray. Empty (false) when nothing was hit. `collider` and
// `rigidbody` are the components behind the shape (null for bare shapes and,
// for `rigidbody`, for colliders without a body of their own). A ray that
// starts inside a shape hits it at distance 0 with the normal against the ray.
struct RaycastHit2D {
  PhysicsShape2D* shape = nullptr;
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vector2 point{0.0f, 0.0f};
  Vector2 normal{0.0f, 0.0f};
  float distance = 0.0f;
  float fraction = 0.0f;  // distance / the ray's length

  explicit operator bool() const { return shape != nullptr; }
};

}  // namespace engine
