#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

// The flip and distance scoring values of a mode, read by the score manager
// when a run starts.
class JumpBonusScore {
 public:
  // Ground distance per distance point; 0 or less gives no distance points.
  float distancePerPoint = 10.0f;
  std::int32_t perFlip = 1;
  // A revive empties the points counted in the current chunk.
  bool resetChunkScoreLimitOnRevive = false;
  // Factor on the flip points of a perfect landing.
  std::int32_t perfectMultiplier = 2;

  template <class V>
  void Fields(V& v) {
    v("distancePerPoint", distancePerPoint);
    v("perFlip", perFlip);
    v("resetChunkScoreLimitOnRevive", resetChunkScoreLimitOnRevive);
    v("perfectMultiplier", perfectMultiplier);
  }
};

// The seconds that flips take off a timed level's clock, read by the score
// manager when a run starts.
class JumpBonusTimeReduction {
 public:
  // Seconds per flip.
  float perFlip = 0.5f;
  // Factor on the seconds of a perfect landing.
  std::int32_t perfectMultiplier = 2;

  template <class V>
  void Fields(V& v) {
    v("perFlip", perFlip);
    v("perfectMultiplier", perfectMultiplier);
  }
};

}  // namespace flipride
