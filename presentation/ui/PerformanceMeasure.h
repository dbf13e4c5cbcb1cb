#pragma once

#include <memory>
#include <string>

#include "engine/platform/Profiler.h"
#include "engine/routine/Routine.h"

namespace flipride {

// A one-shot measurement of one profiler statistic, averaged over a number
// of frames, on the core's persistent behaviour. The caller polls `isDone`;
// `msTaken` stays -1 when the statistic cannot be recorded.
class PerformanceMeasure {
 public:
  struct StatInfo {
    std::string Cat;
    std::string Name;
    std::string Unit;
  };

  PerformanceMeasure(const std::string& category, const std::string& statName, int framesToMeasure);
  ~PerformanceMeasure();
  PerformanceMeasure(const PerformanceMeasure&) = delete;
  PerformanceMeasure& operator=(const PerformanceMeasure&) = delete;

  bool isDone = false;
  double msTaken = -1.0;

  // Milliseconds per frame over the recorder's capacity: -1 for no
  // capacity, 0 with no samples or a sum not above 1e-4 ns.
  static double GetRecorderFrameAverageMs(const engine::ProfilerRecorder& recorder);
  // A developer diagnostic: every statistic on offer, as one error line.
  static void UnsafePrintProfilerStats();

 private:
  engine::Routine Measure();
  void Finish();

  std::unique_ptr<engine::ProfilerRecorder> recorder;
  engine::RoutineHandle routine_;
};

}  // namespace flipride
