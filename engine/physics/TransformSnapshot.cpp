/*
 * Records local values from a transform up to its root, then compares them level by level with
 * exact equality.
 */
#include "engine/physics/TransformSnapshot.h"

#include "engine/object/Transform.h"

namespace engine {

void TransformSnapshot::Take(const Transform* t, const Transform* poseStop) {
  levels_.clear();
  bool pose = true;
  for (; t; t = t->parent()) {
    // The flag drops before the push, so poseStop's own pose is already ignored.
    if (t == poseStop) pose = false;
    levels_.push_back(Level{t, t->localPosition(), t->localAngle(), t->localScale(), pose});
  }
}

bool TransformSnapshot::Matches(const Transform* t) const {
  size_t i = 0;
  for (; t; t = t->parent(), ++i) {
    if (i >= levels_.size()) return false;
    const Level& l = levels_[i];
    if (l.transform != t || l.scale != t->localScale()) return false;
    if (l.poseCounts && (l.position != t->localPosition() || l.angle != t->localAngle())) return false;
  }
  // A chain that now ends early has lost an ancestor.
  return i == levels_.size();
}

}  // namespace engine
