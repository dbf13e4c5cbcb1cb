/*
 * Holds the 2D operations that need a square root, a clamp or an arc cosine, with guards for
 * zero-length input before dividing.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float kNormalizeEpsilon = 1e-5f;
}

Vector2 Vector2::normalized() const {
  float m = magnitude();
  return m > kNormalizeEpsilon ? *this / m : zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 d = target - current;
  float dist = d.magnitude();
  // The zero check matters when maxDistanceDelta is negative, as d / dist would otherwise divide 0
  // by 0.
  if (dist <= maxDistanceDelta || dist == 0.0f) return target;
  return current + d / dist * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  float cross = from.x * to.y - from.y * to.x;
  // Parallel and opposite vectors have cross 0 and take the positive sign, so opposites give 180.
  return Angle(from, to) * (cross >= 0.0f ? 1.0f : -1.0f);
}

}  // namespace engine
