/*
 * Casts rays for the bike with triggers left out. The single-hit form passes a span of one over a
 * local hit, so both forms share one path.
 */
#include "gameplay/player/Physics2DExtension.h"

#include "engine/physics/Physics2D.h"

namespace flipride {

engine::RaycastHit2D Physics2DExtension::RaycastNoTriggers(engine::Vector2 origin, engine::Vector2 direction,
                                                           float distance, int layerMask) {
  engine::RaycastHit2D hit;
  RaycastNoTriggers(origin, direction, distance, layerMask, std::span<engine::RaycastHit2D>(&hit, 1));
  return hit;
}

int Physics2DExtension::RaycastNoTriggers(engine::Vector2 origin, engine::Vector2 direction, float distance,
                                          int layerMask, std::span<engine::RaycastHit2D> results) {
  // Cleared first, so slots beyond the returned count hold empty hits, not those of an earlier
  // cast.
  for (auto& r : results) r = engine::RaycastHit2D{};
  if (results.empty()) return 0;
  return engine::Physics2D::Raycast(origin, direction, distance, layerMask, results, false);
}

}  // namespace flipride
