/*
 * Wraps a Box2D wheel joint between a body and a wheel, with settings in degrees and hertz
 * converted to Box2D's units. Create checks the pair, makes the joint and enters it in the lists
 * of both bodies and the world; OnGone undoes those entries and clears the pointers. Setters store
 * their value in the definition and pass it to the joint if there is one, while spring and limit
 * changes go through RefreshSpring. Once the joint is gone, the readings return zero.
 */
#include "engine/physics/PhysicsWheelJoint2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsLog.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

using physics2d::Finite;
using physics2d::FromB2;
using physics2d::kDegToRad;
using physics2d::kRadToDeg;
using physics2d::ToB2;

namespace {

bool FiniteDef(const WheelJointDef2D& d) {
  return Finite(d.anchor) && Finite(d.connectedAnchor) && Finite(d.suspension.dampingRatio) &&
         Finite(d.suspension.frequency) && Finite(d.suspension.angle) && Finite(d.motor.motorSpeed) &&
         Finite(d.motor.maxMotorTorque) && Finite(d.limits.min) && Finite(d.limits.max);
}

}  // namespace

PhysicsWheelJoint2D::PhysicsWheelJoint2D(PhysicsBody2D& body, PhysicsBody2D& wheel, const WheelJointDef2D& def)
    : body_(&body), wheel_(&wheel), def_(def) {
  // One bad number replaces the whole definition, not just that setting.
  if (!FiniteDef(def_)) {
    physics2d::LogError("Wheel joint: a setting is not a number; using the defaults");
    def_ = WheelJointDef2D{};
  }
  Create();
}

PhysicsWheelJoint2D::~PhysicsWheelJoint2D() { Destroy(); }

// Each refusal ends in OnGone, which leaves an object without joint or bodies that is still fine
// to call. Joining the lists comes last, so a refused joint is in none of them.
void PhysicsWheelJoint2D::Create() {
  if (&*body_ == &*wheel_) {
    physics2d::LogError("Wheel joint refused: the wheel is the body itself");
    OnGone();
    return;
  }
  if (!body_->body_ || !wheel_->body_ || body_->world_ != wheel_->world_) {
    physics2d::LogError("Wheel joint refused: both bodies must live in the same world");
    OnGone();
    return;
  }
  PhysicsWorld2D* world = body_->world_;
  if (world->Locked("Creating a wheel joint")) {
    OnGone();
    return;
  }
  b2WheelJointDef jd;
  jd.bodyA = body_->body_;
  jd.bodyB = wheel_->body_;
  jd.localAnchorA = ToB2(def_.anchor);
  jd.localAnchorB = ToB2(def_.connectedAnchor);
  float a = def_.suspension.angle * kDegToRad;
  // The axis is a unit vector in the body's own frame and turns with it: the default 90 degrees
  // gives (0, 1).
  jd.localAxisA = b2Vec2(std::cos(a), std::sin(a));
  jd.enableMotor = def_.useMotor;
  jd.motorSpeed = def_.motor.motorSpeed * kDegToRad;
  jd.maxMotorTorque = std::max(0.0f, def_.motor.maxMotorTorque);
  jd.collideConnected = def_.enableCollision;
  jd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = static_cast<b2WheelJoint*>(world->world_->CreateJoint(&jd));
  body_->joints_.push_back(this);
  wheel_->joints_.push_back(this);
  world->joints_.push_back(this);
  // The joint definition above carries no spring or limits; they are set here, once both bodies
  // are known to the joint.
  RefreshSpring();
}

// Removes the Box2D joint first, since OnGone clears the pointers needed to reach it.
void PhysicsWheelJoint2D::Destroy() {
  if (joint_ && body_ && body_->world_ && body_->world_->world_ && !body_->world_->Locked("Removing a wheel joint")) {
    body_->world_->world_->DestroyJoint(joint_);
  }
  OnGone();
}

// Forgets the joint without destroying it in Box2D. It erases from the joint lists, so code that
// walks one of them must not hold iterators across this call.
void PhysicsWheelJoint2D::OnGone() {
  auto drop = [this](std::vector<PhysicsWheelJoint2D*>& list) {
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  };
  // List entries exist only once Create has succeeded, so a refused joint skips this.
  if (joint_) {
    if (body_) drop(body_->joints_);
    if (wheel_) drop(wheel_->joints_);
    if (body_ && body_->world_) drop(body_->world_->joints_);
  }
  joint_ = nullptr;
  body_ = nullptr;
  wheel_ = nullptr;
}

void PhysicsWheelJoint2D::RefreshSpring() {
  if (!joint_) return;
  // A rigid axle is a limit of zero travel with no spring, whatever `useLimits` says. The
  // definition keeps the limits, so a later positive frequency brings them back.
  if (def_.suspension.frequency <= 0.0f) {
    joint_->SetStiffness(0.0f);
    joint_->SetDamping(0.0f);
    joint_->SetLimits(0.0f, 0.0f);
    joint_->EnableLimit(true);
    return;
  }
  float stiffness = 0.0f, damping = 0.0f;
  // Stiffness depends on both masses, so it is right only for the masses at this moment. For a
  // combined mass of 1, frequency 2 and ratio 0.7 give a stiffness of about 158 and a damping of
  // about 17.6.
  b2LinearStiffness(stiffness, damping, def_.suspension.frequency, std::max(0.0f, def_.suspension.dampingRatio),
                    joint_->GetBodyA(), joint_->GetBodyB());
  joint_->SetStiffness(stiffness);
  joint_->SetDamping(damping);
  if (def_.useLimits) {
    // Box2D needs lower before upper, so limits given as 0.3 and -0.1 become -0.1 to 0.3.
    joint_->SetLimits(std::min(def_.limits.min, def_.limits.max), std::max(def_.limits.min, def_.limits.max));
  }
  // Also lifts the zero-travel limit left by a rigid axle when limits are off.
  joint_->EnableLimit(def_.useLimits);
}

void PhysicsWheelJoint2D::SetSuspension(const JointSuspension2D& s) {
  if (!Finite(s.dampingRatio) || !Finite(s.frequency) || !Finite(s.angle)) {
    physics2d::LogError("Wheel suspension refused: a value is not a number");
    return;
  }
  bool axisChanged = s.angle != def_.suspension.angle;
  def_.suspension = s;
  if (axisChanged && joint_) {
    // Box2D fixes the axis at creation.
    PhysicsBody2D* b = body_;
    PhysicsBody2D* w = wheel_;
    Destroy();
    body_ = b;
    wheel_ = w;
    Create();
    return;
  }
  RefreshSpring();
}

void PhysicsWheelJoint2D::SetMotor(const JointMotor2D& m) {
  if (!Finite(m.motorSpeed) || !Finite(m.maxMotorTorque)) {
    physics2d::LogError("Wheel motor refused: a value is not a number");
    return;
  }
  def_.motor = m;
  if (joint_) {
    joint_->SetMotorSpeed(m.motorSpeed * kDegToRad);
    // A negative torque acts as zero in the joint, while the definition keeps the value given.
    joint_->SetMaxMotorTorque(std::max(0.0f, m.maxMotorTorque));
  }
}

void PhysicsWheelJoint2D::SetUseMotor(bool value) {
  def_.useMotor = value;
  if (joint_) joint_->EnableMotor(value);
}

void PhysicsWheelJoint2D::SetLimits(const JointTranslationLimits2D& limits) {
  if (!Finite(limits.min) || !Finite(limits.max)) {
    physics2d::LogError("Wheel limits refused: a value is not a number");
    return;
  }
  def_.limits = limits;
  RefreshSpring();
}

void PhysicsWheelJoint2D::SetUseLimits(bool value) {
  def_.useLimits = value;
  RefreshSpring();
}

float PhysicsWheelJoint2D::jointTranslation() const { return joint_ ? joint_->GetJointTranslation() : 0.0f; }
float PhysicsWheelJoint2D::jointLinearSpeed() const { return joint_ ? joint_->GetJointLinearSpeed() : 0.0f; }
float PhysicsWheelJoint2D::jointSpeed() const { return joint_ ? joint_->GetJointAngularSpeed() * kRadToDeg : 0.0f; }

// Box2D stores impulses and wants the inverse step to turn them into torque: `dt` 0.02 passes 50.
// The negated test also catches a NaN step.
float PhysicsWheelJoint2D::GetMotorTorque(float dt) const {
  if (!joint_ || !(dt > 0.0f)) return 0.0f;
  return joint_->GetMotorTorque(1.0f / dt);
}

Vector2 PhysicsWheelJoint2D::GetReactionForce(float dt) const {
  if (!joint_ || !(dt > 0.0f)) return Vector2{};
  return FromB2(joint_->GetReactionForce(1.0f / dt));
}

}  // namespace engine
