#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A rotation about the z axis only: the game is 2D, so x and y rotations
// never occur. Held as the unit quaternion (0, 0, z, w) so that composition
// and interpolation behave as full quaternions do.
struct Quaternion {
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion identity() { return Quaternion{0.0f, 1.0f}; }

  // Only the z angle (degrees, counter-clockwise positive) is used.
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  static Quaternion EulerZ(float zDegrees) { return Euler(0.0f, 0.0f, zDegrees); }
  // Rotation about an axis along +z or -z; the axis' x and y are ignored.
  static Quaternion AngleAxis(float degrees, Vector3 axis);

  // (0, 0, angle) with the angle in [0, 360).
  Vector3 eulerAngles() const;
  // Signed angle in (-180, 180].
  float zAngle() const;

  static Quaternion Inverse(Quaternion q) { return Quaternion{-q.z, q.w}; }
  // Angle in degrees between two rotations, in [0, 180].
  static float Angle(Quaternion a, Quaternion b);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  template <class V>
  void Fields(V& v) {
    v("z", z);
    v("w", w);
  }
};

Quaternion operator*(Quaternion a, Quaternion b);
Vector3 operator*(Quaternion q, Vector3 v);
inline bool operator==(Quaternion a, Quaternion b) { return a.z == b.z && a.w == b.w; }
inline bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

}  // namespace engine
