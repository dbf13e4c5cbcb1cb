#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace flipride {

// The places on a chunk where a chunk process may put soft-currency gems:
// points in the spawner's own space, one gem each.
class CurrencySpawner : public engine::Component {
 public:
  std::vector<engine::Vector2> localSpawnPoints;

  template <class V>
  void Fields(V& v) {
    v("localSpawnPoints", localSpawnPoints);
  }

  const std::vector<engine::Vector2>& LocalSpawnPoints() const { return localSpawnPoints; }
  // The points form an open line.
  bool IsClosedShape() const { return false; }
  // The points in world space, z = 0.
  std::vector<engine::Vector3> WorldSpawnPoints() const;
};

}  // namespace flipride
