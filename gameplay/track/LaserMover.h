#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace flipride {

// Moves a kinematic body (a moving laser's projector) back and forth
// between its start and the start plus `travel`, easing at both ends, on
// the physics step. Positions are kept in the parent's space, so the
// motion follows its chunk wherever the chunk is laid.
class LaserMover : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody2D> body;
  // From the start position, in the parent's space.
  engine::Vector2 travel{0.0f, 3.0f};
  // Seconds for one way there and back.
  float period = 2.0f;
  // Share of a period the motion starts at (0: at the start, 0.5: at the far end).
  float phase = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("body", body);
    v("travel", travel);
    v("period", period, engine::FieldFlags::Positive);
    v("phase", phase);
  }

  void RemapReferences(const engine::CloneContext& context) override;
  void Awake() override;
  void FixedUpdate() override;

  // The local position at `seconds` after the start.
  engine::Vector3 LocalPositionAt(float seconds) const;

 private:
  engine::Vector3 localStart_;
  float elapsed_ = 0.0f;
};

}  // namespace flipride
