#include "core/values/MinMaxInt.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/math/Random.h"

namespace ZK {

namespace {

// [min, max] through a draw over [lo, hi).
template <class Draw>
std::int32_t DrawInclusive(std::int32_t min, std::int32_t max, Draw&& draw) {
  constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
  if (max < top) return draw(min, max + 1);
  // max + 1 does not exist: draw one below and shift up.
  if (min > std::numeric_limits<std::int32_t>::min()) return draw(min - 1, max) + 1;
  return draw(min, max);
}

}  // namespace

std::int32_t MinMaxInt::GetRandom() const { return engine::Random::Range(min, max); }

std::int32_t MinMaxInt::GetRandomInclusive() const {
  return DrawInclusive(min, max, [](std::int32_t lo, std::int32_t hi) { return engine::Random::Range(lo, hi); });
}

std::int32_t MinMaxInt::GetRandomInclusive(engine::SeededRandom& random) const {
  if (min > max)
    throw std::out_of_range("range min (" + std::to_string(min) + ") must not be greater than max (" +
                            std::to_string(max) + ")");
  return DrawInclusive(min, max, [&random](std::int32_t lo, std::int32_t hi) { return random.Next(lo, hi); });
}

std::int32_t MinMaxInt::Clamp(std::int32_t v) const {
  if (v < min) return min;
  if (v > max) return max;
  return v;
}

std::int32_t MinMaxInt::Lerp(float t) const {
  float fmin = static_cast<float>(min);
  float fmax = static_cast<float>(max);
  float v = fmin - fmin * t + fmax * t;
  v = std::nearbyint(v);
  // The float may lie outside int32 (or be NaN for an infinite t); limiting
  // happens before the conversion so it stays defined.
  std::int32_t result;
  if (std::isnan(v))
    result = min;
  else if (v >= 2147483648.0f)
    result = std::numeric_limits<std::int32_t>::max();
  else if (v < -2147483648.0f)
    result = std::numeric_limits<std::int32_t>::min();
  else
    result = static_cast<std::int32_t>(v);
  return Clamp(result);
}

}  // namespace ZK
