#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace ZK {

// A colour gradient whose keys drift towards its end: new keys come in at
// the front, Move pushes every key along, and a key that reaches the end
// stays there until the key behind it arrives too and takes its place.
class AnimatedGradient {
 public:
  static constexpr size_t kMaxKeys = 8;

  engine::Gradient gradient;
  float speedFactor = 1.0f;
  // Newest first.
  std::vector<engine::GradientColorKey> entries;

  void Add(engine::Color color, float time) { entries.insert(entries.begin(), {color, time}); }
  void Clear() { entries.clear(); }
  // Keeps the newest keys, moves each by speedFactor x speed (the oldest
  // stops at 1) and hands them to the gradient; its alpha keys stay.
  void Move(float speed);

  template <class V>
  void Fields(V& v) {
    v("gradient", gradient);
    v("speedFactor", speedFactor);
    v("entries", entries);
  }
};

}  // namespace ZK
