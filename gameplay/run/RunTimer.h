#pragma once

#include <string>

#include "core/time/TimeSpan.h"
#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"

namespace flipride {

class RunState;

// The run's stopwatch, on the engine's real-time clock: it runs from the
// bike's first acceleration, stops at death and at the end of the run, and
// pauses while the time scale is 0.
class RunTimer : public engine::Asset {
 public:
  engine::Ref<flipride::RunState> runState;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
  }

  void Initialize();
  void DeInitialize();
  void StartTimer();
  void StopTimer();
  void ResumeTimer();
  void ResetTimer();
  // Runs on from its value when it has run before: a revived run's clock
  // goes on where the death stopped it. A stopwatch that never ran stays
  // at zero.
  void ResumeIfStarted();
  // More than 0 whole milliseconds on the stopwatch.
  bool DidTimerStart() const;
  bool IsTimerRunning() const { return running_; }
  ZK::TimeSpan GetElapsedTime(bool applyReduction) const;
  std::string GetUIString(bool applyReduction) const;
  // "ss{0}.f" with {0} replaced by "<size=60%>": 7.34 s reads "07<size=60%>.3".
  static std::string GetUIString(ZK::TimeSpan span);
  ZK::TimeSpan GetSubtractedTime() const { return subtractTime_; }
  void SubtractTime(float seconds);
  void OnTimeScaleEvent(float timescale);

 private:
  double Now() const;

  bool running_ = false;
  double startedAt_ = 0.0;
  double accumulated_ = 0.0;
  bool initialized_ = false;
  ZK::TimeSpan subtractTime_;
};

}  // namespace flipride
