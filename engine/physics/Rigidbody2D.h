#pragma once

#include <memory>

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/TransformSnapshot.h"

namespace engine {

class Collider2D;

// Puts its GameObject under physics: the body takes the transform's position
// and z rotation when created, and from then on moves the transform after
// every physics step. Colliders on this object and its children (up to the
// next Rigidbody2D) belong to it. Degrees and degrees per second,
// counter-clockwise positive. Inactive objects do not simulate.
class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  // Copies the settings only; the copy gets its own body when it wakes.
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  RigidbodyType2D bodyType() const { return config_.bodyType; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return config_.bodyType == RigidbodyType2D::Kinematic; }
  bool simulated() const { return config_.simulated; }
  void SetSimulated(bool value);

  // World pose of the body; setting it moves the transform too.
  Vector2 position() const;
  void SetPosition(Vector2 p);
  float rotation() const;
  void SetRotation(float degrees);

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  float gravityScale() const { return config_.gravityScale; }
  void SetGravityScale(float scale);
  float drag() const { return config_.drag; }
  void SetDrag(float drag);
  float angularDrag() const { return config_.angularDrag; }
  void SetAngularDrag(float drag);

  float mass() const;
  void SetMass(float mass);
  bool useAutoMass() const { return config_.useAutoMass; }
  void SetUseAutoMass(bool value);
  // Body-space centre of mass; setting it overrides what the colliders give.
  Vector2 centerOfMass() const;
  void SetCenterOfMass(Vector2 local);
  void ResetCenterOfMass();
  Vector2 worldCenterOfMass() const;
  float inertia() const;

  RigidbodyConstraints2D constraints() const { return config_.constraints; }
  void SetConstraints(RigidbodyConstraints2D c);
  bool freezeRotation() const { return HasConstraint(config_.constraints, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool value);

  CollisionDetectionMode2D collisionDetectionMode() const { return config_.collisionDetectionMode; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

  bool IsAwake() const;
  void WakeUp();
  void Sleep();

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddRelativeForce(Vector2 localForce, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Reach the target within the next step, carrying what rests on the body.
  void MovePosition(Vector2 target);
  void MoveRotation(float degrees);

  Vector2 GetPoint(Vector2 worldPoint) const;
  Vector2 GetRelativePoint(Vector2 localPoint) const;
  Vector2 GetVector(Vector2 worldVector) const;
  Vector2 GetRelativeVector(Vector2 localVector) const;
  Vector2 GetPointVelocity(Vector2 worldPoint) const;

  // Colliders currently attached.
  std::vector<Collider2D*> GetAttachedColliders() const;

  // The body while the component is awake (null before Awake and after
  // OnDestroy).
  PhysicsBody2D* body() const { return body_.get(); }

  template <class V>
  void Fields(V& v) {
    v("bodyType", config_.bodyType);
    v("simulated", config_.simulated);
    v("useAutoMass", config_.useAutoMass);
    v("mass", config_.mass, FieldFlags::Positive);
    v("drag", config_.drag, FieldFlags::NonNegative);
    v("angularDrag", config_.angularDrag, FieldFlags::NonNegative);
    v("gravityScale", config_.gravityScale);
    v("constraints", config_.constraints);
    v("collisionDetectionMode", config_.collisionDetectionMode);
  }

 private:
  friend class Physics2D;
  friend class Collider2D;

  void UpdateSimulated();
  void PullFromTransform();
  bool PushToTransform();
  void Resnapshot();

  BodyDef2D config_;
  std::unique_ptr<PhysicsBody2D> body_;
  TransformSnapshot snapshot_;
  float writtenX_ = 0.0f, writtenY_ = 0.0f, writtenAngle_ = 0.0f;
  bool live_ = false;
};

}  // namespace engine
