#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsTypes.h"

class b2WheelJoint;

namespace engine {

class PhysicsBody2D;

struct WheelJointDef2D {
  Vector2 anchor{0.0f, 0.0f};           // on the body, body space
  Vector2 connectedAnchor{0.0f, 0.0f};  // on the wheel, wheel space
  JointSuspension2D suspension;
  bool useMotor = false;
  JointMotor2D motor;
  bool useLimits = false;
  JointTranslationLimits2D limits;
  bool enableCollision = false;
};

// A wheel on a body: the wheel's anchor slides on a line through the body's
// anchor along the suspension angle, held by a spring, and spins freely or
// under the motor. Goes dead (isAttached() false) when either body goes.
class PhysicsWheelJoint2D {
 public:
  PhysicsWheelJoint2D(PhysicsBody2D& body, PhysicsBody2D& wheel, const WheelJointDef2D& def = {});
  ~PhysicsWheelJoint2D();
  PhysicsWheelJoint2D(const PhysicsWheelJoint2D&) = delete;
  PhysicsWheelJoint2D& operator=(const PhysicsWheelJoint2D&) = delete;

  bool isAttached() const { return joint_ != nullptr; }
  PhysicsBody2D* body() const { return body_; }
  PhysicsBody2D* connectedBody() const { return wheel_; }
  const WheelJointDef2D& def() const { return def_; }

  void SetSuspension(const JointSuspension2D& s);
  void SetMotor(const JointMotor2D& m);
  void SetUseMotor(bool value);
  void SetLimits(const JointTranslationLimits2D& limits);
  void SetUseLimits(bool value);

  // Travel along the suspension axis from the rest position, and its speed.
  float jointTranslation() const;
  float jointLinearSpeed() const;
  // Spin of the wheel relative to the body, degrees per second.
  float jointSpeed() const;
  // Motor torque applied in the last step of length dt.
  float GetMotorTorque(float dt) const;
  Vector2 GetReactionForce(float dt) const;

 private:
  friend class PhysicsWorld2D;
  friend class PhysicsBody2D;

  void Create();
  void Destroy();
  void RefreshSpring();
  void OnGone();

  PhysicsBody2D* body_ = nullptr;
  PhysicsBody2D* wheel_ = nullptr;
  WheelJointDef2D def_;
  b2WheelJoint* joint_ = nullptr;
};

}  // namespace engine
