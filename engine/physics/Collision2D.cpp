/*
 * Holds one collision from the receiver's side, with accessors that look through to the other
 * collider and return null or layer 0 when it is missing.
 */
#include "engine/physics/Collision2D.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collision2D::Collision2D(Collider2D* other, Collider2D* own, int pointCount, const ContactPoint2D* points,
                         Vector2 relativeVelocity)
    : other_(other), own_(own), pointCount_(std::clamp(pointCount, 0, 2)), relativeVelocity_(relativeVelocity) {
  for (int i = 0; i < pointCount_; ++i) points_[i] = points[i];
}

Rigidbody2D* Collision2D::rigidbody() const { return other_ ? other_->attachedRigidbody() : nullptr; }
Rigidbody2D* Collision2D::otherRigidbody() const { return own_ ? own_->attachedRigidbody() : nullptr; }
GameObject* Collision2D::gameObject() const { return other_ ? other_->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return other_ ? other_->transform() : nullptr; }
int Collision2D::layer() const { return other_ ? other_->layer() : 0; }

ContactPoint2D Collision2D::GetContact(int index) const {
  // Must come before the clamp, whose upper bound would be -1 with no points. With two points,
  // index 5 yields points_[1].
  if (pointCount_ == 0) return ContactPoint2D{Vector2{}, Vector2{}, 0.0f, other_, own_};
  return points_[std::clamp(index, 0, pointCount_ - 1)];
}

}  // namespace engine
