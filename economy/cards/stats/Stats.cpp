#include "economy/cards/stats/Stats.h"

#include <climits>
#include <cmath>

namespace ZK::CharacterSystem::Stats {

namespace {

// Float to int32 as the stats have always converted: beyond the range the
// nearest end, and the integer indefinite (the smallest int32) for
// infinities and NaN.
std::int32_t StatToInt(float value) {
  if (std::isnan(value) || std::isinf(value)) return INT_MIN;
  if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<std::int32_t>(value);
}

}  // namespace

float LinearStat::GetValue(std::int32_t level) const {
  return baseValue + addPerLevel * static_cast<float>(ClampToOneAndMaxLevel(level) - 1);
}

float ExponentialStat::GetValue(std::int32_t level) const {
  const float value = baseValue * std::pow(multiplier, static_cast<float>(ClampToOneAndMaxLevel(level) - 1));
  if (!roundValues) return value;
  return static_cast<float>(StatToInt(std::nearbyint(value)));
}

float CurvedStat::GetValue(std::int32_t level) const {
  const float at = static_cast<float>(ClampToOneAndMaxLevel(level)) / static_cast<float>(maxLevel);
  float t = curve.Evaluate(at);
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return range.min + t * (range.max - range.min);
}

}  // namespace ZK::CharacterSystem::Stats
