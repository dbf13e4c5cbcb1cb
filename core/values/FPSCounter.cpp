/*
 * Measures the frame rate through two member pointers chosen by Reset: a source that yields one
 * frame's rate and a step that stores it or averages it into a ring. Update runs the step, which
 * reads the source through Tick and leaves the result in frameRate_.
 */
#include "core/values/FPSCounter.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/loop/Time.h"
#include "engine/platform/Environment.h"

namespace ZK::Performance {

namespace {

// Refilled slots count as almost nothing, so the average climbs while the ring fills: at 60 frames
// per second with 20 slots, the first result is 3.
constexpr float kEmptySlot = 0.001f;

float RateOf(float frameSeconds) {
  // NaN marks a frame without a rate; both sampling steps test for it and keep the previous
  // result.
  if (!(frameSeconds > 0.0f)) return std::numeric_limits<float>::quiet_NaN();
  return 1.0f / frameSeconds;
}

}  // namespace

FPSCounter::FPSCounter() { Reset(); }

FPSCounter::FPSCounter(std::int32_t samplesCount) {
  sampleCountSize = samplesCount;
  groupSampling = samplesCount > 0;
  Reset();
}

void FPSCounter::SetGroupSampling(bool value) {
  groupSampling = value && sampleCountSize > 0;
  Reset();
}

void FPSCounter::SetSampleCountSize(std::int32_t value) {
  sampleCountSize = value;
  Reset();
}

void FPSCounter::SetUseSystemTick(bool value) {
  useSystemTick = value;
  Reset();
}

void FPSCounter::Reset() {
  // Pointers to virtual members still dispatch virtually, so overrides in a derived class are
  // used.
  if (useSystemTick)
    tickSource_ = &FPSCounter::GetSystemFPS;
  else if (smoothed)
    tickSource_ = &FPSCounter::GetSmoothedDeltaTimeFPS;
  else
    tickSource_ = &FPSCounter::GetDeltaTimeFPS;
  roundTicks_ = forceIntResult;

  if (groupSampling && sampleCountSize > 0) {
    updateStep_ = &FPSCounter::SampleGrouped;
    if (fpsSamples.size() != static_cast<size_t>(sampleCountSize)) {
      fpsSamples.assign(static_cast<size_t>(sampleCountSize), kEmptySlot);
      sampleIndex = 0;
    } else {
      fpsSamples.assign(fpsSamples.size(), kEmptySlot);
    }
  } else {
    fpsSamples.clear();
    fpsSamples.shrink_to_fit();
    // A later positive SetSampleCountSize does not bring grouping back; SetGroupSampling(true)
    // does.
    groupSampling = false;
    updateStep_ = &FPSCounter::SampleSingleFrame;
  }
}

void FPSCounter::Update() { (this->*updateStep_)(); }

float FPSCounter::Tick() {
  float v = (this->*tickSource_)();
  return roundTicks_ ? std::nearbyint(v) : v;
}

void FPSCounter::SampleSingleFrame() {
  float v = Tick();
  if (!std::isfinite(v)) return;
  frameRate_ = v;
}

void FPSCounter::SampleGrouped() {
  float v = Tick();
  if (!std::isfinite(v) || fpsSamples.empty()) return;
  if (sampleIndex < 0 || static_cast<size_t>(sampleIndex) >= fpsSamples.size()) sampleIndex = 0;
  fpsSamples[static_cast<size_t>(sampleIndex)] = v;
  float sum = 0.0f;
  for (float s : fpsSamples) sum += s;
  float average = sum / static_cast<float>(fpsSamples.size());
  // Single ticks are rounded but the average is cut, so 59.95 gives 59.
  frameRate_ = roundTicks_ ? std::trunc(average) : average;
  if (static_cast<size_t>(++sampleIndex) >= fpsSamples.size()) sampleIndex = 0;
}

float FPSCounter::GetDeltaTimeFPS() { return RateOf(engine::Time::deltaTime()); }

float FPSCounter::GetSmoothedDeltaTimeFPS() { return RateOf(engine::Time::smoothDeltaTime()); }

// Counts its own calls, so it needs exactly one per frame. It returns the count of the last
// finished period, which is 0 until the first one ends.
float FPSCounter::GetSystemFPS() {
  std::int32_t now = engine::Environment::tickCount();
  // Unsigned, so the first call also starts a second when the tick counter
  // has already wrapped to negative values.
  std::uint32_t elapsed = static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(sysLastSysTick);
  if (elapsed >= 1000u) {
    sysLastFrameRate = sysFrameRate;
    sysFrameRate = 0;
    sysLastSysTick = now;
  }
  ++sysFrameRate;
  return static_cast<float>(sysLastFrameRate);
}

}  // namespace ZK::Performance
