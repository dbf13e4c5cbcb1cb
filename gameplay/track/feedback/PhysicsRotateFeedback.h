#pragma once

#include "engine/feedback/FeedbackRotation.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace flipride {

// The package's rotation step written through the animated object's rigid
// body on the physics step: the turn is worked out on a hidden working
// transform ("CalcTrans") and handed to the body as a rigid-body rotation.
// Modes that add to a rotation read back from the body (Additive,
// ToDestination) and targets without a body are refused at initialisation.
class PhysicsRotateFeedback : public engine::FeedbackRotation {
 public:
  static constexpr const char* kLogCategory = "PhysicsRotateFeedback";
  static constexpr const char* kWorkingObjectName = "CalcTrans";

  bool forTheWarningAbove = false;
  engine::Ref<engine::Rigidbody2D> rb2D;
  // The engine simulates 2D bodies only, so no 3D body is ever found.
  engine::Ref<engine::Component> rb3D;
  bool is3D = false;
  engine::Ref<engine::Transform> calculationTransform;

  template <class V>
  void Fields(V& v) {
    engine::FeedbackRotation::Fields(v);
    v("forTheWarningAbove", forTheWarningAbove);
    v("rb2D", rb2D, engine::FieldFlags::NoConfig);
    v("is3D", is3D, engine::FieldFlags::NoConfig);
  }

  void OnDestroy() override;
  std::string DefaultLabel() const override { return "Physics Rotation"; }

 protected:
  void Initialization() override;
  void CustomPlay(engine::Vector3 position, float intensity) override;
  void ApplyRotation(float percent) override;
  bool AdvancesOnPhysicsStep() const override { return true; }

 private:
  bool ready_ = false;
};

}  // namespace flipride
