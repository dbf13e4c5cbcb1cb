#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace ZK {

// A score amount shown at a place in the world.
struct ScorePosition {
  engine::Vector3 position;
  std::int32_t amount = 0;

  template <class V>
  void Fields(V& v) {
    v("position", position);
    v("amount", amount);
  }
};

}  // namespace ZK
