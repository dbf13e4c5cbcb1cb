#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class PhysicsShape2D;

enum class ContactEventType2D { CollisionEnter = 0, CollisionExit = 1, TriggerEnter = 2, TriggerExit = 3 };

// One side of a contact that began or ended during a physics step, delivered
// after the step. Each contact is delivered twice, once for each shape as
// `shape`. Enter/exit is per pair of shapes, however many pieces they touch
// with. Points, normal and velocity are only filled for CollisionEnter.
struct ContactEvent2D {
  ContactEventType2D type = ContactEventType2D::CollisionEnter;
  PhysicsShape2D* shape = nullptr;       // the receiver
  PhysicsShape2D* otherShape = nullptr;  // what it touched
  int pointCount = 0;
  Vector2 points[2]{};
  float separations[2]{};
  // Unit normal pointing from the other shape towards the receiver.
  Vector2 normal{0.0f, 0.0f};
  // Velocity of the other shape's body minus the receiver's, at the first point.
  Vector2 relativeVelocity{0.0f, 0.0f};

  bool isTrigger() const { return type == ContactEventType2D::TriggerEnter || type == ContactEventType2D::TriggerExit; }
  bool isEnter() const {
    return type == ContactEventType2D::CollisionEnter || type == ContactEventType2D::TriggerEnter;
  }
};

}  // namespace engine
