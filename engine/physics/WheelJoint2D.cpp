/*
 * Keeps a physics joint in step with the component's settings and the two bodies it links. Sync is
 * the one place that makes the joint: it drops it when the bodies cannot be joined and leaves a
 * fitting one alone. Setters for the bodies, anchors and collision flag go through Rebuild, while
 * suspension, motor and limits are passed to the existing joint.
 */
#include "engine/physics/WheelJoint2D.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsWheelJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// Defined here because the header only declares PhysicsWheelJoint2D, and unique_ptr needs the full
// type to delete it.
WheelJoint2D::WheelJoint2D() = default;

// joint_ and live_ are left at their defaults, so the copy makes its own joint once it is enabled.
WheelJoint2D::WheelJoint2D(const WheelJoint2D& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      autoConfigureConnectedAnchor_(other.autoConfigureConnectedAnchor_),
      anchor_(other.anchor_),
      connectedAnchor_(other.connectedAnchor_),
      enableCollision_(other.enableCollision_),
      suspension_(other.suspension_),
      useMotor_(other.useMotor_),
      motor_(other.motor_),
      useLimits_(other.useLimits_),
      limits_(other.limits_) {}

WheelJoint2D::~WheelJoint2D() {
  // OnDisable has already unregistered a component that is no longer live.
  if (live_) Physics2D::Unregister(this);
  joint_.reset();
}

void WheelJoint2D::OnEnable() {
  live_ = true;
  Physics2D::Register(this);
  Sync();
}

void WheelJoint2D::OnDisable() {
  live_ = false;
  Physics2D::Unregister(this);
  joint_.reset();
}

void WheelJoint2D::RemapReferences(const CloneContext& context) { connectedBody_ = context.Remap(connectedBody_); }

Rigidbody2D* WheelJoint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void WheelJoint2D::Sync() {
  if (!live_) return;
  Rigidbody2D* own = attachedRigidbody();
  Rigidbody2D* wheel = connectedBody_.Get();
  PhysicsBody2D* a = own ? own->body() : nullptr;
  PhysicsBody2D* b = wheel ? wheel->body() : nullptr;
  if (!a || !b || a == b || a->world() != b->world() || !a->world()) {
    joint_.reset();
    return;
  }
  // Repeated calls are cheap and keep the running joint, along with its current state.
  if (joint_ && joint_->isAttached() && joint_->body() == a && joint_->connectedBody() == b) return;
  // The anchor goes from own body space to world and then into wheel space. With unrotated bodies
  // at (0, 0) and (1, -0.5), anchor (1, -0.5) gives (0, 0), the wheel's centre.
  if (autoConfigureConnectedAnchor_) connectedAnchor_ = b->GetPoint(a->GetRelativePoint(anchor_));
  WheelJointDef2D d;
  d.anchor = anchor_;
  d.connectedAnchor = connectedAnchor_;
  d.suspension = suspension_;
  d.useMotor = useMotor_;
  d.motor = motor_;
  d.useLimits = useLimits_;
  d.limits = limits_;
  d.enableCollision = enableCollision_;
  // Removes the old joint first, so two never hold the same bodies at once.
  joint_.reset();
  joint_ = std::make_unique<PhysicsWheelJoint2D>(*a, *b, d);
}

void WheelJoint2D::Rebuild() {
  joint_.reset();
  Sync();
}

void WheelJoint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody_ = body;
  Rebuild();
}

void WheelJoint2D::SetAnchor(Vector2 anchor) {
  anchor_ = anchor;
  Rebuild();
}

void WheelJoint2D::SetConnectedAnchor(Vector2 anchor) {
  connectedAnchor_ = anchor;
  // Left on, this would make Sync overwrite the anchor just given.
  autoConfigureConnectedAnchor_ = false;
  Rebuild();
}

void WheelJoint2D::SetEnableCollision(bool value) {
  enableCollision_ = value;
  Rebuild();
}

// Stored as well as forwarded, so the value also reaches any joint made later.
void WheelJoint2D::SetSuspension(const JointSuspension2D& s) {
  suspension_ = s;
  if (joint_) joint_->SetSuspension(s);
}

void WheelJoint2D::SetUseMotor(bool value) {
  useMotor_ = value;
  if (joint_) joint_->SetUseMotor(value);
}

void WheelJoint2D::SetMotor(const JointMotor2D& m) {
  motor_ = m;
  if (joint_) joint_->SetMotor(m);
}

void WheelJoint2D::SetUseLimits(bool value) {
  useLimits_ = value;
  if (joint_) joint_->SetUseLimits(value);
}

void WheelJoint2D::SetLimits(const JointTranslationLimits2D& l) {
  limits_ = l;
  if (joint_) joint_->SetLimits(l);
}

bool WheelJoint2D::isConnected() const { return joint_ && joint_->isAttached(); }
float WheelJoint2D::jointTranslation() const { return joint_ ? joint_->jointTranslation() : 0.0f; }
float WheelJoint2D::jointLinearSpeed() const { return joint_ ? joint_->jointLinearSpeed() : 0.0f; }
float WheelJoint2D::jointSpeed() const { return joint_ ? joint_->jointSpeed() : 0.0f; }
float WheelJoint2D::GetMotorTorque(float timeStep) const { return joint_ ? joint_->GetMotorTorque(timeStep) : 0.0f; }

}  // namespace engine
