/*
 * Ages the colour keys by one step, retires the oldest once its successor reaches the end, and
 * rebuilds the gradient from the rest.
 */
#include "core/util/AnimatedGradient.h"

#include <algorithm>

namespace ZK {

void AnimatedGradient::Move(float speed) {
  if (entries.size() > kMaxKeys) entries.resize(kMaxKeys);
  const float step = speedFactor * speed;
  // From the oldest (the back) to the newest.
  for (size_t i = entries.size(); i-- > 0;) {
    entries[i].time += step;
    if (i + 1 == entries.size()) entries[i].time = std::min(entries[i].time, 1.0f);
  }
  // With times 1.05 and 1, the oldest goes and 1.05 becomes 1.
  if (entries.size() >= 2 && entries[entries.size() - 2].time >= 1.0f) {
    entries.pop_back();
    entries.back().time = std::min(entries.back().time, 1.0f);
  }
  std::vector<engine::GradientColorKey> keys(entries.rbegin(), entries.rend());
  gradient.SetKeys(std::move(keys), gradient.alphaKeys);
}

}  // namespace ZK
