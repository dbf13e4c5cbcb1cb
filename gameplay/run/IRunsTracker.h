#pragma once

namespace flipride {

// The lifetime run counters as the run modes add to them. Implemented by the
// runs-tracker asset that RunState references as `analyticsRunsTracker`.
class IRunsTracker {
 public:
  virtual ~IRunsTracker() = default;
  virtual void AddEndlessRun() = 0;
  // Adds the frame's unscaled time step to the endless play time.
  virtual void AddEndlessRunTime() = 0;
  // A timed level's run began; a tracker without level counters ignores it.
  virtual void AddTimedLevelRun() {}
};

}  // namespace flipride
