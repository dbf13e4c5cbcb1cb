#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine::detail {

struct RoutineRecord {
  Routine::Handle handle;
  Component* owner = nullptr;
  WaitKind kind = WaitKind::None;
  long long stamp = 0;  // serial of the phase clock when the wait began
  double target = 0.0;  // resume time of timed waits
  std::function<bool()> predicate;
  std::shared_ptr<RoutineRecord> child;
  RoutineRecord* parent = nullptr;
  std::weak_ptr<RoutineRecord> awaited;
  std::exception_ptr childFailure;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
  bool startingChild = false;
};

// Owns every running routine and resumes them at their points in the frame.
class RoutineScheduler {
 public:
  ~RoutineScheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(const std::shared_ptr<RoutineRecord>& record);
  void StopOwnedBy(const Component* owner);
  void StopAll();

  // Phase points of the frame.
  void AfterFixedStep();
  void AfterUpdate();
  void AtEndOfFrame();

  // Used by the awaiters.
  void Suspend(RoutineRecord* record, WaitKind kind, double seconds);
  void SuspendOnPredicate(RoutineRecord* record, WaitKind kind, std::function<bool()> predicate);
  bool SuspendOnChild(RoutineRecord* record, Routine::Handle child);
  bool SuspendOnHandle(RoutineRecord* record, const std::weak_ptr<RoutineRecord>& target);

  int runningCount() const;

 private:
  void Resume(RoutineRecord* record);
  void AfterResume(RoutineRecord* record);
  void Finish(RoutineRecord* record);
  void Kill(RoutineRecord* record);
  void Release(RoutineRecord* record);
  template <class Pred>
  void ResumeWhere(Pred ready);
  void Compact();

  std::vector<std::shared_ptr<RoutineRecord>> records_;
  long long fixedSerial_ = 0;
  long long endOfFrameSerial_ = 0;
  int iterating_ = 0;
  bool hasFinished_ = false;
};

}  // namespace engine::detail
