#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Float helpers in the engine's conventions: angles in degrees, rounding of
// exact halves to the even neighbour, clamped interpolation.
struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // Smallest positive float (denormal), as the engine's Epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Abs(float f) { return std::fabs(f); }
  static int Abs(int v) { return v < 0 ? -v : v; }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float p) { return std::exp(p); }
  static float Log(float f) { return std::log(f); }
  static float Log10(float f) { return std::log10(f); }
  static float Sin(float rad) { return std::sin(rad); }
  static float Cos(float rad) { return std::cos(rad); }
  static float Tan(float rad) { return std::tan(rad); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }

  // Nearest whole number; an exact half goes to the even neighbour (2.5 -> 2).
  static float Round(float f) { return std::nearbyint(f); }
  static int RoundToInt(float f);
  static int FloorToInt(float f);
  static int CeilToInt(float f);

  // 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static constexpr float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
  static constexpr int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  static float LerpAngle(float a, float b, float t);

  // Equal within a relative tolerance of 1e-6 (and a tiny absolute floor).
  static bool Approximately(float a, float b);

  // t wrapped into [0, length).
  static float Repeat(float t, float length);
  // t bounced back and forth between 0 and length.
  static float PingPong(float t, float length);
  // Shortest signed difference between two angles in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);

  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  static float SmoothStep(float from, float to, float t);

  // Critically damped spring towards target; velocity is carried by the
  // caller between calls.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                          float deltaTime);
  // The same over this frame's Time::deltaTime().
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed = Infinity);

  static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  static int NextPowerOfTwo(int value);
};

}  // namespace engine
