/*
 * Limits values to a configured float range, interpolates across it and picks random values from
 * it.
 */
#include "core/values/MinMaxFloat.h"

#include "engine/math/Random.h"

namespace ZK {

float MinMaxFloat::GetRandom() const { return engine::Random::Range(min, max); }

float MinMaxFloat::Clamp(float v) const {
  if (v < min) return min;
  if (v > max) return max;
  return v;
}

float MinMaxFloat::Lerp(float t) const {
  float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return min + clamped * (max - min);
}

float MinMaxFloat::InverseLerp(float v) const {
  // Without this test, equal ends would divide by zero and give NaN or infinity.
  if (min == max) return 0.0f;
  float t = (v - min) / (max - min);
  return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

}  // namespace ZK
