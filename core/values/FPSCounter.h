#pragma once

#include <cstdint>
#include <vector>

namespace ZK::Performance {

// Frame rate measured once per frame, from single frames or as the average of
// a ring of samples. Its owner calls Update() every frame. A frame that gives
// no finite rate (zero length, at time scale 0) is skipped: no sample is
// taken and FrameRate keeps its value.
class FPSCounter {
 public:
  static constexpr std::int32_t DEFAULT_SAMPLE_GROUP_SIZE = 20;

  // Take effect at the next reset.
  bool smoothed = false;
  bool forceIntResult = true;

  FPSCounter();
  explicit FPSCounter(std::int32_t samplesCount);
  virtual ~FPSCounter() = default;

  void Update();
  float FrameRate() const { return frameRate_; }

  bool GroupSampling() const { return groupSampling; }
  void SetGroupSampling(bool value);
  std::int32_t SampleCountSize() const { return sampleCountSize; }
  void SetSampleCountSize(std::int32_t value);
  bool UseSystemTick() const { return useSystemTick; }
  void SetUseSystemTick(bool value);

  // Chooses the source and the sampling again and refills the ring.
  void Reset();

  const std::vector<float>& Samples() const { return fpsSamples; }

 protected:
  virtual void SampleSingleFrame();
  virtual void SampleGrouped();
  virtual float GetDeltaTimeFPS();
  virtual float GetSmoothedDeltaTimeFPS();
  virtual float GetSystemFPS();

  std::int32_t sampleCountSize = DEFAULT_SAMPLE_GROUP_SIZE;
  bool groupSampling = true;
  bool useSystemTick = false;
  std::int32_t sysLastSysTick = 0;
  std::int32_t sysLastFrameRate = 0;
  std::int32_t sysFrameRate = 0;
  std::int32_t sampleIndex = 0;
  std::vector<float> fpsSamples;

 private:
  float Tick();

  void (FPSCounter::*updateStep_)() = &FPSCounter::SampleSingleFrame;
  float (FPSCounter::*tickSource_)() = &FPSCounter::GetDeltaTimeFPS;
  bool roundTicks_ = true;
  float frameRate_ = 0.0f;
};

}  // namespace ZK::Performance
