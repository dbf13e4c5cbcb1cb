/*
 * Gives static access to the clock values held in the current engine context. The getters read
 * that one TimeState, and some switch to the fixed-step values while inFixedStep is set. The
 * setters check or clamp their input before storing it, so a refused value leaves the old one in
 * force.
 */
#include "engine/loop/Time.h"

#include <cmath>
#include <string>

#include "engine/loop/EngineContext.h"
#include "engine/object/EngineLog.h"

namespace engine {

namespace {
detail::TimeState& T() { return detail::Ctx().time; }
}  // namespace

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
// Times are kept as doubles and narrowed only here: near 100000 s neighbouring floats are about
// 0.008 s apart, so long sessions should use the double getters.
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() {
  const auto& t = T();
  // An installed realtime clock wins; without one the virtual clock answers.
  return t.realtimeClock ? t.realtimeClock() : t.virtualClock;
}
int Time::frameCount() { return T().frameCount; }
float Time::smoothDeltaTime() { return T().smoothDeltaTime; }

float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) {
  // Zero is allowed and stops scaled time. The finite test is needed because NaN would pass the
  // comparison with zero.
  if (!std::isfinite(scale) || scale < 0.0f) {
    detail::LogError("Time.timeScale must be finite and not negative; " + std::to_string(scale) + " was refused");
    return;
  }
  T().timeScale = scale;
}

float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
  if (!std::isfinite(step) || step <= 0.0f) {
    detail::LogError("Time.fixedDeltaTime must be positive and finite; " + std::to_string(step) + " was refused");
    return;
  }
  T().fixedDeltaTime = step < 0.0001f ? 0.0001f : step;
}
float Time::fixedUnscaledDeltaTime() {
  const auto& t = T();
  // At a scale of 0.5 a 0.02 step spans 0.04 unscaled seconds. At scale 0 the plain step is
  // returned, which avoids dividing by zero.
  return t.timeScale > 0.0f ? t.fixedDeltaTime / t.timeScale : t.fixedDeltaTime;
}
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
double Time::fixedTimeAsDouble() { return T().fixedTime; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
  // Infinity is refused too, so the cap cannot be lifted this way.
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    detail::LogError("Time.maximumDeltaTime must be positive; " + std::to_string(seconds) + " was refused");
    return;
  }
  T().maximumDeltaTime = seconds;
}
int Time::maximumFixedStepsPerFrame() { return T().maximumFixedSteps; }
void Time::SetMaximumFixedStepsPerFrame(int steps) { T().maximumFixedSteps = steps < 1 ? 1 : steps; }

int Time::targetFrameRate() { return T().targetFrameRate; }
// Zero and negative rates are all stored as -1, the single value for "use the default".
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps <= 0 ? -1 : fps; }

}  // namespace engine
