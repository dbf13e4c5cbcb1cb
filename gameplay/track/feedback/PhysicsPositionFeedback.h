#pragma once

#include "engine/feedback/FeedbackPosition.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace flipride {

// The package's position step written through the animated object's rigid
// body on the physics step (rigid-body moves, so riders are carried). A
// configuration that cannot move a body by physics is refused at
// initialisation with a warning, and the step is then not initialised.
class PhysicsPositionFeedback : public engine::FeedbackPosition {
 public:
  static constexpr const char* kLogCategory = "PhysicsPositionFeedback";

  bool forTheWarningAbove = false;
  engine::Ref<engine::Rigidbody2D> rb2D;
  // The engine simulates 2D bodies only, so no 3D body is ever found.
  engine::Ref<engine::Component> rb3D;
  bool is3D = false;

  template <class V>
  void Fields(V& v) {
    engine::FeedbackPosition::Fields(v);
    v("forTheWarningAbove", forTheWarningAbove);
    v("rb2D", rb2D, engine::FieldFlags::NoConfig);
    v("is3D", is3D, engine::FieldFlags::NoConfig);
  }

  std::string DefaultLabel() const override { return "Physics Position"; }

 protected:
  void Initialization() override;
  engine::Vector3 GetPosition(engine::GameObject& target) const override;
  void SetPosition(engine::GameObject& target, engine::Vector3 position) override;
  void CustomPlay(engine::Vector3 position, float intensity) override;
  bool AdvancesOnPhysicsStep() const override { return true; }

 private:
  bool ThroughBody(const engine::GameObject& target) const;

  // Initialised: a refused configuration ignores plays.
  bool ready_ = false;
};

}  // namespace flipride
