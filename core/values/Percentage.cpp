/*
 * Turns a chance into a whole percent, clamped to the 32-bit range with NaN read as 0, and rolls a
 * random draw against it.
 */
#include "core/values/Percentage.h"

#include <cmath>
#include <limits>

#include "engine/math/Random.h"

namespace ZK {

std::int32_t Percentage::Percent() const {
  float v = std::nearbyint(chance * 100.0f);
  if (std::isnan(v)) return 0;
  // The largest int has no exact float, so the bound is 2^31, the first value the cast cannot
  // take.
  if (v >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (v < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

bool Percentage::Roll() const { return engine::Random::value() <= chance; }

}  // namespace ZK
