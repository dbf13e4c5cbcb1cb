/*
 * Polls a profiler recorder once a frame until it is full, then stores the average and disposes of
 * the recorder. The constructor starts that routine on the core behaviour and the destructor stops
 * it if it still runs.
 */
#include "presentation/ui/PerformanceMeasure.h"

#include <algorithm>

#include "core/lifecycle/CoreBehaviour.h"
#include "core/log/DevLog.h"
#include "engine/platform/Log.h"

namespace flipride {

PerformanceMeasure::PerformanceMeasure(const std::string& category, const std::string& statName, int framesToMeasure)
    : recorder(std::make_unique<engine::ProfilerRecorder>(category, statName, framesToMeasure)) {
  ZK::CoreBehaviour* host = ZK::CoreBehaviour::Instance();
  if (recorder->Valid() && host && host->isActiveAndEnabled()) routine_ = host->StartRoutine(Measure());
  // Without a running routine nothing would ever set isDone, and a polling caller would wait
  // forever. A Measure that has already finished has set it and disposed of the recorder itself.
  if (!routine_.IsRunning() && !isDone) {
    recorder->Dispose();
    isDone = true;
  }
}

// The routine refers to this object: it must not outlive it.
PerformanceMeasure::~PerformanceMeasure() {
  if (!routine_.IsRunning()) return;
  if (ZK::CoreBehaviour* host = ZK::CoreBehaviour::Instance()) host->StopRoutine(routine_);
}

engine::Routine PerformanceMeasure::Measure() {
  while (recorder->Count() < recorder->Capacity()) co_await engine::NextFrame{};
  Finish();
}

void PerformanceMeasure::Finish() {
  // The samples must be read before the recorder is disposed of.
  msTaken = GetRecorderFrameAverageMs(*recorder);
  recorder->Dispose();
  isDone = true;
}

double PerformanceMeasure::GetRecorderFrameAverageMs(const engine::ProfilerRecorder& recorder) {
  const int capacity = recorder.Capacity();
  if (capacity == 0) return -1.0;
  if (recorder.Count() == 0) return 0.0;
  const double sum = recorder.SumOfSamples();
  // Samples are in nanoseconds: a sum of 50,000,000 over a capacity of 10 gives 5 ms. Capacity
  // equals the sample count once Measure has waited for a full recorder.
  return sum > 1e-4 ? sum / capacity * 1e-6 : 0.0;
}

void PerformanceMeasure::UnsafePrintProfilerStats() {
  std::vector<engine::Profiler::Stat> stats = engine::Profiler::AvailableStats();
  std::sort(stats.begin(), stats.end(), [](const auto& a, const auto& b) {
    return a.category != b.category ? a.category < b.category : a.name < b.name;
  });
  std::string text = "Available stats:\n";
  for (const auto& s : stats)
    text += ZK::DevLog::FormatSafely("{0}\t\t - {1}\t\t - {2}", s.category, s.name, s.unit) + "\n";
  engine::Debug::LogError(text);
}

}  // namespace flipride
