#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWheelJoint2D;
class Rigidbody2D;

// Holds the connected body (the wheel) on this object's Rigidbody2D: the
// wheel's anchor slides along the suspension axis through `anchor`, sprung
// and damped, and spins freely or under the motor. The joint appears once
// both bodies exist and goes with either of them. With
// autoConfigureConnectedAnchor the wheel's anchor is wherever `anchor` lies
// on the wheel when the joint is made, so it starts at rest.
class WheelJoint2D : public Component {
 public:
  WheelJoint2D();
  WheelJoint2D(const WheelJoint2D& other);
  ~WheelJoint2D() override;

  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const CloneContext& context) override;

  Rigidbody2D* attachedRigidbody() const;
  Rigidbody2D* connectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody2D* body);
  Vector2 anchor() const { return anchor_; }
  void SetAnchor(Vector2 anchor);
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vector2 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool value) { autoConfigureConnectedAnchor_ = value; }
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool value);

  const JointSuspension2D& suspension() const { return suspension_; }
  void SetSuspension(const JointSuspension2D& s);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool value);
  const JointMotor2D& motor() const { return motor_; }
  void SetMotor(const JointMotor2D& m);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool value);
  const JointTranslationLimits2D& limits() const { return limits_; }
  void SetLimits(const JointTranslationLimits2D& l);

  // Whether the joint currently holds the two bodies together.
  bool isConnected() const;
  float jointTranslation() const;
  float jointLinearSpeed() const;
  float jointSpeed() const;  // degrees per second
  float GetMotorTorque(float timeStep) const;

  template <class V>
  void Fields(V& v) {
    v("connectedBody", connectedBody_);
    v("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
    v("anchor", anchor_);
    v("connectedAnchor", connectedAnchor_);
    v("enableCollision", enableCollision_);
    v("suspension", suspension_);
    v("useMotor", useMotor_);
    v("motor", motor_);
    v("useLimits", useLimits_);
    v("limits", limits_);
  }

 private:
  friend class Physics2D;

  void Sync();
  void Rebuild();

  Ref<Rigidbody2D> connectedBody_;
  bool autoConfigureConnectedAnchor_ = true;
  Vector2 anchor_{0.0f, 0.0f};
  Vector2 connectedAnchor_{0.0f, 0.0f};
  bool enableCollision_ = false;
  JointSuspension2D suspension_;
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointTranslationLimits2D limits_;

  std::unique_ptr<PhysicsWheelJoint2D> joint_;
  bool live_ = false;
};

}  // namespace engine
