/*
 * Holds the scalar helpers that need more than one expression: rounding to int, wrapping, angles
 * and eased motion. The angle functions build on Repeat through DeltaAngle, and the motion
 * functions move a value one step per call, leaving the caller to keep the state between calls.
 */
#include "engine/math/Mathf.h"

#include <climits>

#include "engine/loop/Time.h"

namespace engine {

namespace {

// Float to int without undefined behaviour: NaN gives 0, values beyond the
// int range give its nearest end.
int SaturatingToInt(double v) {
  if (std::isnan(v)) return 0;
  // Compared as double because INT_MAX has no exact float.
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace

int Mathf::RoundToInt(float f) { return SaturatingToInt(std::nearbyint(static_cast<double>(f))); }
int Mathf::FloorToInt(float f) { return SaturatingToInt(std::floor(static_cast<double>(f))); }
int Mathf::CeilToInt(float f) { return SaturatingToInt(std::ceil(static_cast<double>(f))); }

bool Mathf::Approximately(float a, float b) {
  // The comparison is strict, so the small floor is what makes two zeros equal.
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Floor makes negatives wrap upwards: -30 with length 360 gives 330. The clamp catches results
// that rounding pushes just outside the range.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
  // For t = 4 and length 3 the period is 6, and 3 - |4 - 3| gives 2.
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference is 340, so the short way is -20.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself prevents overshoot. A negative maxDelta moves away from it.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float d = DeltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  // current + d is the target's equivalent on the short side, so 350 towards 10 by 5 gives 355.
  return MoveTowards(current, current + d, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // A frame without time moves nothing; the overshoot branch below would
  // otherwise divide by zero.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) and stays between 0 and 1 however long the frame is.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limits speed by capping the distance the spring sees; the target is then shifted to match.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True once the output reaches or passes the real target from either side; it then lands there
  // with zero velocity.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = (output - originalTarget) / deltaTime;
  }
  return output;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 1) return 1;
  // Subtracting 1 first lets exact powers map to themselves: 8 stays 8, while 9 becomes 8, fills
  // to 15 and gives 16.
  unsigned v = static_cast<unsigned>(value) - 1;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  // Above 2^30 the next power does not fit in an int, so INT_MAX is returned.
  return v >= static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(v + 1);
}

}  // namespace engine
