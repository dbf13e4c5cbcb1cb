/*
 * Maps the spawner's local points through its transform into world positions, one output for each
 * input and in the same order.
 */
#include "gameplay/track/CurrencySpawner.h"

#include "engine/object/Transform.h"

namespace flipride {

std::vector<engine::Vector3> CurrencySpawner::WorldSpawnPoints() const {
  std::vector<engine::Vector3> out;
  out.reserve(localSpawnPoints.size());
  for (const engine::Vector2& p : localSpawnPoints) {
    engine::Vector3 world = transform()->TransformPoint(engine::Vector3(p.x, p.y, 0.0f));
    world.z = 0.0f;
    out.push_back(world);
  }
  return out;
}

}  // namespace flipride
