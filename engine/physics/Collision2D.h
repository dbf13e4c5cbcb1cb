#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

// One point of a collision, as its receiver sees it.
struct ContactPoint2D {
  Vector2 point{0.0f, 0.0f};
  // Unit normal pointing from the other collider towards the receiver.
  Vector2 normal{0.0f, 0.0f};
  float separation = 0.0f;              // negative while overlapping
  Collider2D* collider = nullptr;       // the other one
  Collider2D* otherCollider = nullptr;  // the receiver's own
};

// A collision handed to OnCollisionEnter2D/Exit2D, valid during that call.
// Naming follows the engines this code was modelled on: `collider` is the
// OTHER collider, `otherCollider` is the receiver's own.
class Collision2D {
 public:
  Collision2D() = default;
  Collision2D(Collider2D* other, Collider2D* own, int pointCount, const ContactPoint2D* points,
              Vector2 relativeVelocity);

  Collider2D* collider() const { return other_; }
  Collider2D* otherCollider() const { return own_; }
  Rigidbody2D* rigidbody() const;
  Rigidbody2D* otherRigidbody() const;
  GameObject* gameObject() const;  // the other collider's object
  Transform* transform() const;
  int layer() const;  // the other collider's layer

  // Contacts are only known when the collision begins; an exit has none.
  int contactCount() const { return pointCount_; }
  // The i-th contact (clamped to the known ones; a zero point when none).
  ContactPoint2D GetContact(int index) const;
  // Velocity of the other body minus the receiver's, at the first point.
  Vector2 relativeVelocity() const { return relativeVelocity_; }

 private:
  Collider2D* other_ = nullptr;
  Collider2D* own_ = nullptr;
  int pointCount_ = 0;
  ContactPoint2D points_[2]{};
  Vector2 relativeVelocity_{0.0f, 0.0f};
};

}  // namespace engine
