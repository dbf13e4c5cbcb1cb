/*
 * Finds the bloom level a device can afford. Start either applies a stored result or sets up a
 * profiler recorder and listens for runs. During a run, Update compares the average cost with the
 * budget once per window and either lowers the level or records that the check is done. The
 * preference store carries the outcome to later starts, and OnDestroy undoes the listening and the
 * recording.
 */
#include "presentation/ui/BloomPerformance.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "core/util/Port.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"

namespace flipride {

engine::BloomSettings* BloomPerformance::Bloom() const {
  engine::PostProcessProfile* profile = volume.Get();
  return profile && profile->bloom ? &*profile->bloom : nullptr;
}

void BloomPerformance::Start() {
  const int target = engine::Time::targetFrameRate();
  if (target <= 0) {
    engine::Debug::LogWarning("Application framerate not set, bloom tracking disabled.", this);
    return;
  }
  const int refresh = static_cast<int>(engine::Screen::currentResolution().refreshRateHz);
  // The slower of display and target sets the frame rate, and at least 1 keeps the division below
  // valid. At 60 Hz with a target of 120 the window is 60 frames and the budget 1000 / 60 * 0.15 =
  // 2.5 ms.
  const int frames = std::max(std::min(refresh, target), 1);
  framesToMeasure = frames;
  maxBloomMs = 1000.0f / static_cast<float>(frames) * 0.15f;
  engine::BloomSettings* bloom = Bloom();
  if (!bloom) {
    engine::Debug::LogError("Bloom volume not found", this);
    engine::Object::Destroy(this);
    return;
  }
  // The override must be on for the levels set later, by LoadSettings or DowngradeBloom, to count;
  // measuring starts from no skipped iterations.
  bloom->skipIterations.overrideState = true;
  bloom->skipIterations.value = 0;
  const int checked = engine::PlayerPrefs::GetInt(KEY_CHECKED, 0);
  // -2 means no stored level, -1 bloom switched off, and a positive number the iterations to skip.
  // A level saved midway lacks the checked mark, so the next start measures again from zero.
  const int stored = engine::PlayerPrefs::GetInt(KEY_PERFORMANCE, -2);
  if (checked == 1 && stored > -2) {
    LoadSettings(stored);
    return;
  }
  bloomRecorder = std::make_unique<engine::ProfilerRecorder>("Scripts", engine::BloomPass::MARKER, framesToMeasure);
  if (IRunEvents* runs = Port<IRunEvents>::Current()) {
    runs->AddRunListeners({this, &BloomPerformance::OnRunStarted}, {this, &BloomPerformance::OnRunFinished});
    listening_ = true;
  }
}

// Starts a fresh window, so the first comparison comes framesToMeasure frames into the run; -1
// pauses the checks between runs.
void BloomPerformance::OnRunStarted() { lastCheckedFrame = engine::Time::frameCount(); }

void BloomPerformance::OnRunFinished() { lastCheckedFrame = -1; }

// One comparison a frame; the recorder is read once a window.
void BloomPerformance::Update() {
  if (lastCheckedFrame == -1 || engine::Time::frameCount() - lastCheckedFrame < framesToMeasure) return;
  const double average = bloomRecorder ? GetRecorderFrameAverage(*bloomRecorder) : 0.0;
  // The average is in nanoseconds and the budget in milliseconds: 3,000,000 becomes 3 ms, which
  // exceeds a budget of 2.5.
  if (average * 1e-6 > maxBloomMs) {
    DowngradeBloom();
  } else {
    engine::PlayerPrefs::SetInt(KEY_CHECKED, 1);
    ZK::DevLog::Log(CATEGORY, "Performance target reached");
    engine::Object::Destroy(this);
  }
  // The next window begins here, giving a lowered level a full window before it is judged.
  lastCheckedFrame = engine::Time::frameCount();
}

void BloomPerformance::DowngradeBloom() {
  engine::BloomSettings* bloom = Bloom();
  if (!bloom) return;
  // Tested before the increment, so levels 1 to 6 are tried in turn and the next downgrade after 6
  // switches bloom off.
  if (bloom->skipIterations.value > 5) {
    bloom->active = false;
    engine::PlayerPrefs::SetInt(KEY_PERFORMANCE, -1);
    ZK::DevLog::Log(CATEGORY, "Downgraded bloom to disabled");
    engine::PlayerPrefs::SetInt(KEY_CHECKED, 1);
    engine::Object::Destroy(this);
    return;
  }
  ++bloom->skipIterations.value;
  engine::PlayerPrefs::SetInt(KEY_PERFORMANCE, bloom->skipIterations.value);
  ZK::DevLog::Log(CATEGORY, "Downgraded bloom to skip {0} steps", bloom->skipIterations.value);
}

void BloomPerformance::LoadSettings(int setting) {
  ZK::DevLog::Log(CATEGORY, "Downgrading to saved setting of device.");
  engine::BloomSettings* bloom = Bloom();
  if (!bloom) return;
  if (setting == 0) {
    ZK::DevLog::Log(CATEGORY, "No bloom downgrade for this device.");
    // Gives up the override that Start turned on, so the skip value set there no longer applies.
    bloom->skipIterations.overrideState = false;
    return;
  }
  std::string message;
  if (setting == -1) {
    bloom->active = false;
    message = "Downgraded bloom to disabled";
  } else {
    bloom->skipIterations.value = setting;
    message = ZK::DevLog::FormatSafely("Downgraded bloom to skip {0} steps", bloom->skipIterations.value);
  }
  ZK::DevLog::Log(CATEGORY, message);
  engine::Object::Destroy(this);
}

double BloomPerformance::GetRecorderFrameAverage(const engine::ProfilerRecorder& recorder) {
  const int capacity = recorder.Capacity();
  if (capacity == 0 || recorder.Count() == 0) return 0.0;
  const double sum = recorder.SumOfSamples();
  // Dividing by the capacity rather than the sample count makes a partly filled recorder report a
  // lower average.
  return sum > 1e-4 ? sum / capacity : 0.0;
}

void BloomPerformance::OnDestroy() {
  // Start can leave before it registers, so only a component that did so unregisters, and the port
  // is asked again because the service may be gone.
  if (listening_) {
    if (IRunEvents* runs = Port<IRunEvents>::Current()) {
      runs->RemoveRunListeners({this, &BloomPerformance::OnRunStarted}, {this, &BloomPerformance::OnRunFinished});
    }
  }
  if (bloomRecorder) bloomRecorder->Dispose();
}

}  // namespace flipride
