/*
 * Implements the 3D length, angle, interpolation and projection functions, returning a fixed value
 * where a near-zero length would make a division meaningless.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float kNormalizeEpsilon = 1e-5f;
}

Vector3 Vector3::normalized() const {
  float m = magnitude();
  return m > kNormalizeEpsilon ? *this / m : zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 d = target - current;
  float dist = d.magnitude();
  // Returning target itself makes the move land exactly, without overshoot or rounding residue.
  if (dist <= maxDistanceDelta || dist == 0.0f) return target;
  return current + d / dist * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * Mathf::Rad2Deg;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  // Dividing by the squared length lets onNormal have other lengths than 1: (3, 4, 0) onto (2, 0,
  // 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
  float sq = Dot(onNormal, onNormal);
  if (sq < Mathf::Epsilon) return zero();
  return onNormal * (Dot(v, onNormal) / sq);
}

}  // namespace engine
