#pragma once

#include "engine/math/Vector2.h"

namespace flipride {

// What one grounder found under it this physics step. The empty record means
// "not grounded".
struct GroundData {
  bool grounded = false;
  // The ground tangent: the normal turned a quarter turn clockwise, so it
  // points along +x on flat ground.
  engine::Vector2 forward{0.0f, 0.0f};
  engine::Vector2 normal{0.0f, 0.0f};
  engine::Vector2 point{0.0f, 0.0f};

  static constexpr engine::Vector2 TangentOf(engine::Vector2 n) { return {n.y, -n.x}; }

  bool operator==(const GroundData&) const = default;
};

}  // namespace flipride
