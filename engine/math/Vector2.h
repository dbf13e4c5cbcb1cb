/*
 * Provides 2D value types in float and int form, with operators that work component by component.
 * The int form converts implicitly to the float form, so the two can be mixed in a sum or
 * difference, and the result is then float. Both expose their coordinates by name to a visitor
 * through the same template hook. Conversion from the 3D type is only declared here, because its
 * definition needs that type to be complete.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector3;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Dropping z must be asked for: an implicit conversion both ways would make
  // mixed arithmetic ambiguous.
  constexpr explicit Vector2(const Vector3& v);

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when lengths are only compared; the limit must then be squared as well.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // Unit vector in the same direction; zero for a (nearly) zero vector.
  Vector2 normalized() const;
  // Turns a vector too short to normalise into zero; it does not leave it unchanged.
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  // t is not limited to [0, 1]: from 0 to 10 on one axis, t = 1.5 gives 15.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  // Unsigned angle between the two directions in degrees.
  static float Angle(Vector2 from, Vector2 to);
  // Signed angle in degrees, counter-clockwise positive.
  static float SignedAngle(Vector2 from, Vector2 to);
  // Quarter turn counter-clockwise: (1, 0) becomes (0, 1).
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // Picks per axis, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }

  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Does not test for s = 0; normalized() checks the length before it divides.
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  // Passes each coordinate by reference along with its name, so a visitor can either read or
  // overwrite it.
  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
  }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
// Exact comparison; use Approximately-style tests where rounding matters.
constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }

  // Floats hold integers exactly up to 16777216; coordinates of larger magnitude may round.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
  }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator*(Vector2Int a, int s) { return {a.x * s, a.y * s}; }
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

}  // namespace engine
