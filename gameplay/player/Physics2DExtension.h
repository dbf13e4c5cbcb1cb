#pragma once

#include <span>

#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace flipride {

// The ray every part of the bike casts: the layer mask only, triggers never.
class Physics2DExtension {
 public:
  // The nearest hit, or the empty hit.
  static engine::RaycastHit2D RaycastNoTriggers(engine::Vector2 origin, engine::Vector2 direction, float distance,
                                                int layerMask);
  // Hits written into `results`, nearest first, at most its length.
  static int RaycastNoTriggers(engine::Vector2 origin, engine::Vector2 direction, float distance, int layerMask,
                               std::span<engine::RaycastHit2D> results);
};

}  // namespace flipride
