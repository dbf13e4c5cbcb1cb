#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// The local values of a transform and its ancestors at one moment, so that a
// later change anywhere up the chain is seen without computing world values.
// From `poseStop` upwards only scale and parenthood count (a body's own pose,
// which the physics writes itself, is not a change of its collider).
class TransformSnapshot {
 public:
  void Take(const Transform* t, const Transform* poseStop = nullptr);
  bool Matches(const Transform* t) const;
  void Clear() { levels_.clear(); }
  bool empty() const { return levels_.empty(); }

 private:
  struct Level {
    const Transform* transform;
    Vector3 position;
    float angle;
    Vector3 scale;
    bool poseCounts;
  };
  std::vector<Level> levels_;
};

}  // namespace engine
