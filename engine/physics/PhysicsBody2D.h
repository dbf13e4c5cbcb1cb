#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;
class b2Joint;

namespace engine {

class PhysicsWorld2D;
class PhysicsShape2D;
class PhysicsWheelJoint2D;
class Rigidbody2D;

// Settings a body starts with.
struct BodyDef2D {
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  Vector2 position{0.0f, 0.0f};
  float rotation = 0.0f;  // degrees
  Vector2 velocity{0.0f, 0.0f};
  float angularVelocity = 0.0f;  // degrees per second
  bool simulated = true;
  float gravityScale = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  float mass = 1.0f;
  // Mass from the shapes' densities instead of `mass`.
  bool useAutoMass = false;
  std::optional<Vector2> centerOfMass;  // body space; none = from the shapes
  RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
  CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;
  bool allowSleep = true;
};

// A rigid body of a PhysicsWorld2D. Angles are degrees, counter-clockwise
// positive, and are not wrapped. Non-finite arguments are refused with an
// error line. Once its world is gone the body keeps its settings but no
// longer simulates.
class PhysicsBody2D {
 public:
  explicit PhysicsBody2D(PhysicsWorld2D& world, const BodyDef2D& def = {});
  ~PhysicsBody2D();
  PhysicsBody2D(const PhysicsBody2D&) = delete;
  PhysicsBody2D& operator=(const PhysicsBody2D&) = delete;

  PhysicsWorld2D* world() const { return world_; }
  bool isAttached() const { return body_ != nullptr; }

  RigidbodyType2D bodyType() const { return def_.bodyType; }
  void SetBodyType(RigidbodyType2D type);
  // A body that is not simulated neither moves nor collides nor is found by
  // queries; it keeps its velocity for when it is simulated again.
  bool simulated() const { return def_.simulated; }
  void SetSimulated(bool value);

  Vector2 position() const;
  float rotation() const;
  // Teleports (no sweep, no carrying of what rests on it).
  void SetPosition(Vector2 p);
  void SetRotation(float degrees);
  void SetPositionAndRotation(Vector2 p, float degrees);

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);

  float gravityScale() const { return def_.gravityScale; }
  void SetGravityScale(float scale);
  float drag() const { return def_.drag; }
  void SetDrag(float drag);
  float angularDrag() const { return def_.angularDrag; }
  void SetAngularDrag(float drag);

  // Mass used by the solver (the configured one, or from densities).
  float mass() const;
  // Without auto mass, the body keeps this mass whatever its shapes; the
  // shapes' densities then only shape the inertia and centre.
  void SetMass(float mass);
  bool useAutoMass() const { return def_.useAutoMass; }
  void SetUseAutoMass(bool value);
  // Body-space centre of mass; the override stays until reset.
  Vector2 centerOfMass() const;
  void SetCenterOfMass(Vector2 local);
  void ResetCenterOfMass();
  bool hasCenterOfMassOverride() const { return def_.centerOfMass.has_value(); }
  Vector2 worldCenterOfMass() const;
  // Rotational inertia about the centre of mass (kg m^2).
  float inertia() const;

  RigidbodyConstraints2D constraints() const { return def_.constraints; }
  // Frozen axes are held where the centre of mass is when they are set.
  void SetConstraints(RigidbodyConstraints2D c);
  bool freezeRotation() const { return HasConstraint(def_.constraints, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool value);

  CollisionDetectionMode2D collisionDetectionMode() const { return def_.collisionDetectionMode; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

  bool isAwake() const;
  void WakeUp();
  void Sleep();

  // Forces act at the centre of mass unless a world point is given. Torque is
  // in newton-metres; its effect shows in angularVelocity in degrees/s.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddRelativeForce(Vector2 localForce, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // Moves to the target during the next step by giving the body the velocity
  // that reaches it in that step, so what rests on it is carried along; a
  // kinematic body ends the step exactly at the target with its own velocity
  // back. The latest call before the step wins.
  void MovePosition(Vector2 target);
  void MoveRotation(float degrees);

  // Body space <-> world.
  Vector2 GetPoint(Vector2 worldPoint) const;
  Vector2 GetRelativePoint(Vector2 localPoint) const;
  Vector2 GetVector(Vector2 worldVector) const;
  Vector2 GetRelativeVector(Vector2 localVector) const;
  Vector2 GetPointVelocity(Vector2 worldPoint) const;

  const std::vector<PhysicsShape2D*>& shapes() const { return shapes_; }

  // The component that owns this body, if any.
  Rigidbody2D* rigidbody() const { return rigidbody_; }
  void SetRigidbody(Rigidbody2D* rb) { rigidbody_ = rb; }
  // Free slot for the owner (a collider that made a body of its own).
  void* userData() const { return userData_; }
  void SetUserData(void* data) { userData_ = data; }

  b2Body* box2dBody() const { return body_; }

 private:
  friend class PhysicsWorld2D;
  friend class PhysicsShape2D;
  friend class PhysicsWheelJoint2D;

  void Create();
  void OnWorldDestroyed();
  void ApplyMass();
  void ApplyConstraints();
  void DestroyFreezeJoint();
  void PreStep(float dt);
  void PostStep();
  void ShiftOrigin(float dx, float dy);
  void AddShape(PhysicsShape2D* shape);
  void RemoveShape(PhysicsShape2D* shape);
  bool Usable(const char* what) const;

  PhysicsWorld2D* world_ = nullptr;
  b2Body* body_ = nullptr;
  BodyDef2D def_;
  std::vector<PhysicsShape2D*> shapes_;
  std::vector<PhysicsWheelJoint2D*> joints_;
  Rigidbody2D* rigidbody_ = nullptr;
  void* userData_ = nullptr;

  b2Joint* freezeJoint_ = nullptr;
  float freezeX_ = 0.0f, freezeY_ = 0.0f;  // frozen centre of mass (world)

  bool hasMovePosition_ = false, hasMoveRotation_ = false, moving_ = false;
  float moveX_ = 0.0f, moveY_ = 0.0f, moveAngle_ = 0.0f;  // angle in radians
  float savedVx_ = 0.0f, savedVy_ = 0.0f, savedW_ = 0.0f;
};

}  // namespace engine
