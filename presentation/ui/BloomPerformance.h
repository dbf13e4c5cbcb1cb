#pragma once

#include <memory>

#include "core/events/Callback.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/platform/Profiler.h"
#include "engine/render/BloomPass.h"

namespace flipride {

// The run's start and end, as the bloom check follows them (the run state
// lives in gameplay, above this layer).
class IRunEvents {
 public:
  virtual ~IRunEvents() = default;
  virtual void AddRunListeners(const ZK::Callback<>& started, const ZK::Callback<>& finished) = 0;
  virtual void RemoveRunListeners(const ZK::Callback<>& started, const ZK::Callback<>& finished) = 0;
};

// Measures what the bloom pass costs during runs and, while it takes more
// than 15 % of a frame, makes it cheaper one skipped iteration at a time,
// then switches it off. The device's result is kept in the preference store
// ("BLOOM_CHECKED", "BLOOM_PERFORMANCE") and applied at once at later
// starts. The component removes itself once the level is final.
class BloomPerformance : public engine::Component {
 public:
  static constexpr const char* CATEGORY = "Bloom";
  static constexpr const char* KEY_CHECKED = "BLOOM_CHECKED";
  static constexpr const char* KEY_PERFORMANCE = "BLOOM_PERFORMANCE";

  engine::Ref<engine::PostProcessProfile> volume;
  float maxBloomMs = 3.0f;
  int framesToMeasure = 60;
  int lastCheckedFrame = -1;

  template <class V>
  void Fields(V& v) {
    v("volume", volume);
  }

  BloomPerformance() = default;
  BloomPerformance(const BloomPerformance& other) : engine::Component(other), volume(other.volume) {}

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void LoadSettings(int setting);
  void DowngradeBloom();
  // Nanoseconds: the samples' sum over the capacity; 0 for no capacity, no
  // samples or a sum not above 1e-4.
  static double GetRecorderFrameAverage(const engine::ProfilerRecorder& recorder);

  void OnRunStarted();
  void OnRunFinished();
  const engine::ProfilerRecorder* recorder() const { return bloomRecorder.get(); }

 private:
  engine::BloomSettings* Bloom() const;

  std::unique_ptr<engine::ProfilerRecorder> bloomRecorder;
  bool listening_ = false;
};

}  // namespace flipride
