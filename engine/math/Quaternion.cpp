#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

namespace engine {

Quaternion Quaternion::Euler(float, float, float zDegrees) {
  float half = zDegrees * Mathf::Deg2Rad * 0.5f;
  return Quaternion{std::sin(half), std::cos(half)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  if (axis.z == 0.0f) return identity();
  return Euler(0.0f, 0.0f, axis.z > 0.0f ? degrees : -degrees);
}

float Quaternion::zAngle() const {
  float a = 2.0f * std::atan2(z, w) * Mathf::Rad2Deg;
  // atan2 of the half angle spans (-360, 360]; fold into (-180, 180].
  return Mathf::DeltaAngle(0.0f, a);
}

Vector3 Quaternion::eulerAngles() const { return {0.0f, 0.0f, Mathf::Repeat(zAngle(), 360.0f)}; }

float Quaternion::Angle(Quaternion a, Quaternion b) { return std::fabs(Mathf::DeltaAngle(a.zAngle(), b.zAngle())); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return Slerp(a, b, t); }

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  float from = a.zAngle();
  return EulerZ(from + Mathf::DeltaAngle(from, b.zAngle()) * Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float a = from.zAngle();
  return EulerZ(Mathf::MoveTowardsAngle(a, to.zAngle(), maxDegreesDelta));
}

Quaternion operator*(Quaternion a, Quaternion b) {
  // Product of two z-axis quaternions stays on the z axis.
  return Quaternion{a.w * b.z + a.z * b.w, a.w * b.w - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
  // cos and sin of the full angle from the half-angle components.
  float c = q.w * q.w - q.z * q.z;
  float s = 2.0f * q.z * q.w;
  return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

}  // namespace engine
