/*
 * Connects the awaiters in the header to the scheduler in the engine context, and hands a failed
 * child's exception back to the waiting parent.
 */
#include "engine/routine/Routine.h"

#include "engine/loop/EngineContext.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
  auto r = record_.lock();
  // The record may outlive its routine until the next compaction, so a successful lock alone does
  // not mean it still runs.
  return r && !r->finished;
}

namespace detail {

void SuspendSimple(RoutineRecord* record, WaitKind kind, double seconds) {
  Ctx().routines.Suspend(record, kind, seconds);
}

void SuspendOnPredicate(RoutineRecord* record, WaitKind kind, std::function<bool()> predicate) {
  Ctx().routines.SuspendOnPredicate(record, kind, std::move(predicate));
}

bool SuspendOnChild(RoutineRecord* record, Routine::Handle child) {
  return Ctx().routines.SuspendOnChild(record, child);
}

bool SuspendOnHandle(RoutineRecord* record, const std::weak_ptr<RoutineRecord>& target) {
  return Ctx().routines.SuspendOnHandle(record, target);
}

void RethrowChildFailure(RoutineRecord* record) {
  if (!record || !record->childFailure) return;
  std::exception_ptr e = record->childFailure;
  // Cleared before the throw leaves the function; the local copy keeps the exception alive.
  record->childFailure = nullptr;
  std::rethrow_exception(e);
}

}  // namespace detail
}  // namespace engine
