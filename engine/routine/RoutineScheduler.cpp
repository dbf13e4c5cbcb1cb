/*
 * Drives coroutines through shared records. Start runs a routine to its first wait, where an
 * awaiter stores the wait's kind and stamp in the record; the phase methods later resume the
 * records whose wait is over. A normal end goes through Finish and a stop through Kill, and both
 * use Release to destroy the frame. A child routine has its own record, and its end resumes the
 * parent directly instead of at a phase point. Finished records stay listed while a pass walks the
 * list, so its indices remain valid.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/loop/EngineContext.h"
#include "engine/object/Component.h"
#include "engine/object/EngineLog.h"
#include "engine/object/Lifecycle.h"

namespace engine::detail {

namespace {
// Absorbs the rounding of summed frame deltas, so a 0.5 s wait at 60 fps
// resumes on frame 30 rather than 31.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  auto record = std::make_shared<RoutineRecord>();
  record->handle = routine.Release();
  record->handle.promise().record = record.get();
  record->owner = owner;
  if (owner) ++EngineContextAccess::RoutineCount(owner);
  records_.push_back(record);
  // The handle may already read as not running when Start returns, if the routine ended without
  // waiting.
  RoutineHandle handle{std::weak_ptr<RoutineRecord>(record)};
  Resume(record.get());
  return handle;
}

void RoutineScheduler::Resume(RoutineRecord* record) {
  record->running = true;
  // Reset before resuming, because an awaiter reached inside resume() sets the kind of the next
  // wait.
  record->kind = WaitKind::None;
  record->handle.resume();
  record->running = false;
  AfterResume(record);
}

void RoutineScheduler::AfterResume(RoutineRecord* record) {
  if (record->finished) return;
  // A stop request wins over a normal end, so a routine that was stopped while running and then
  // returned is not reported through Finish.
  if (record->stopRequested) {
    Kill(record);
  } else if (record->handle.done()) {
    Finish(record);
  }
}

void RoutineScheduler::Release(RoutineRecord* record) {
  record->finished = true;
  hasFinished_ = true;
  if (record->owner) --EngineContextAccess::RoutineCount(record->owner);
  record->owner = nullptr;
  record->predicate = nullptr;
  if (record->handle) {
    auto h = record->handle;
    // Cleared before destroy(), which runs the destructors of the routine's locals. If one of them
    // calls back into the scheduler, the record already reads as finished and Kill returns at
    // once.
    record->handle = {};
    h.destroy();
  }
}

void RoutineScheduler::Finish(RoutineRecord* record) {
  // Copied out first, since Release destroys the promise that holds it.
  std::exception_ptr failure = record->handle.promise().exception;
  const Component* owner = record->owner;
  RoutineRecord* parent = record->parent;
  record->parent = nullptr;
  // Keep the record alive while the parent lets go of it.
  std::shared_ptr<RoutineRecord> keep = parent ? parent->child : nullptr;
  Release(record);
  if (!parent) {
    if (failure) LogCallbackException("a routine", owner, failure);
    return;
  }
  parent->child.reset();
  parent->childFailure = failure;
  // During startingChild the parent is still inside its own await_suspend and must not be resumed
  // from here; SuspendOnChild returns false instead and the parent goes on.
  if (parent->startingChild || parent->finished) return;
  Resume(parent);
}

void RoutineScheduler::Kill(RoutineRecord* record) {
  if (record->finished) return;
  // A frame cannot be destroyed while it executes, so the stop is only noted and AfterResume
  // completes it once control returns.
  if (record->running) {
    record->stopRequested = true;
    return;
  }
  // The child is unlinked in both directions first, so that its own Kill does not reach back into
  // this record.
  if (auto child = record->child) {
    record->child.reset();
    child->parent = nullptr;
    Kill(child.get());
  }
  if (RoutineRecord* parent = record->parent) {
    // Stopped as part of a wider stop; the parent is stopped with it.
    record->parent = nullptr;
    if (parent->child.get() == record) parent->child.reset();
  }
  Release(record);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineRecord>& record) {
  if (record) Kill(record.get());
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  // Parentless routines go first and take their children along. The loop uses indices and a copied
  // pointer because destructors run by Kill may start routines and reallocate the list.
  for (size_t i = 0; i < records_.size(); ++i) {
    std::shared_ptr<RoutineRecord> r = records_[i];
    if (r->owner == owner && !r->finished && !r->parent) Kill(r.get());
  }
  // Children whose parents were already gone.
  for (size_t i = 0; i < records_.size(); ++i) {
    std::shared_ptr<RoutineRecord> r = records_[i];
    if (r->owner == owner && !r->finished) Kill(r.get());
  }
  Compact();
}

void RoutineScheduler::StopAll() {
  for (size_t i = 0; i < records_.size(); ++i) {
    std::shared_ptr<RoutineRecord> r = records_[i];
    if (!r->finished) {
      r->running = false;
      r->stopRequested = false;
      Kill(r.get());
    }
  }
  records_.clear();
}

void RoutineScheduler::Suspend(RoutineRecord* record, WaitKind kind, double seconds) {
  const TimeState& t = Ctx().time;
  record->kind = kind;
  switch (kind) {
    case WaitKind::FixedStep:
      // A wait begun at serial 7 ends in the pass that raises the serial to 8; one begun during
      // that pass stores 8 and is left for the next. End-of-frame waits work the same way with
      // their own serial.
      record->stamp = fixedSerial_;
      break;
    case WaitKind::EndOfFrame:
      record->stamp = endOfFrameSerial_;
      break;
    case WaitKind::ScaledSeconds:
      record->stamp = t.frameCount;
      record->target = t.time + seconds;
      break;
    case WaitKind::RealSeconds:
      record->stamp = t.frameCount;
      // Must be the same clock that AfterUpdate reads, or the target could not be compared with
      // it.
      record->target = (t.realtimeClock ? t.realtimeClock() : t.virtualClock) + seconds;
      break;
    default:
      record->stamp = t.frameCount;
      break;
  }
}

void RoutineScheduler::SuspendOnPredicate(RoutineRecord* record, WaitKind kind, std::function<bool()> predicate) {
  record->kind = kind;
  record->stamp = Ctx().time.frameCount;
  record->predicate = std::move(predicate);
}

bool RoutineScheduler::SuspendOnChild(RoutineRecord* record, Routine::Handle child) {
  auto rec = std::make_shared<RoutineRecord>();
  rec->handle = child;
  child.promise().record = rec.get();
  // The child shares the owner, so StopOwnedBy finds it as well and the owner's routine count
  // includes it.
  rec->owner = record->owner;
  if (rec->owner) ++EngineContextAccess::RoutineCount(rec->owner);
  rec->parent = record;
  record->child = rec;
  record->kind = WaitKind::Child;
  record->childFailure = nullptr;
  records_.push_back(rec);
  record->startingChild = true;
  Resume(rec.get());
  record->startingChild = false;
  // A parent stopped meanwhile stays suspended; its resumer finishes the stop.
  if (record->stopRequested) return true;
  if (rec->finished && !record->child) {
    // The child ran to its end without waiting: the parent goes straight on.
    record->kind = WaitKind::None;
    // await_resume then runs at once and rethrows the failure, if any, that Finish stored in the
    // parent.
    return false;
  }
  return true;
}

bool RoutineScheduler::SuspendOnHandle(RoutineRecord* record, const std::weak_ptr<RoutineRecord>& target) {
  auto t = target.lock();
  if (!t || t->finished) return false;
  record->kind = WaitKind::Handle;
  record->awaited = target;
  return true;
}

// The size is taken before the loop, so routines started by a resumed one are left for a later
// pass. The iterating_ count holds Compact off until the outermost pass has ended.
template <class Pred>
void RoutineScheduler::ResumeWhere(Pred ready) {
  ++iterating_;
  const size_t n = records_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineRecord* r = records_[i].get();
    if (r->finished || r->running || !ready(*r)) continue;
    std::shared_ptr<RoutineRecord> keep = records_[i];
    Resume(r);
  }
  --iterating_;
  Compact();
}

void RoutineScheduler::Compact() {
  if (iterating_ > 0 || !hasFinished_) return;
  records_.erase(std::remove_if(records_.begin(), records_.end(),
                                [](const std::shared_ptr<RoutineRecord>& r) { return r->finished; }),
                 records_.end());
  hasFinished_ = false;
}

void RoutineScheduler::AfterFixedStep() {
  // An empty list holds no stamp to compare with, so the serial may stand still.
  if (records_.empty()) return;
  ++fixedSerial_;
  const long long serial = fixedSerial_;
  ResumeWhere([serial](const RoutineRecord& r) { return r.kind == WaitKind::FixedStep && r.stamp < serial; });
}

void RoutineScheduler::AtEndOfFrame() {
  ++endOfFrameSerial_;
  if (records_.empty()) return;
  const long long serial = endOfFrameSerial_;
  ResumeWhere([serial](const RoutineRecord& r) { return r.kind == WaitKind::EndOfFrame && r.stamp < serial; });
}

void RoutineScheduler::AfterUpdate() {
  if (records_.empty()) return;
  const TimeState& t = Ctx().time;
  const long long frame = t.frameCount;
  const double now = t.time;
  const double real = t.realtimeClock ? t.realtimeClock() : t.virtualClock;
  ResumeWhere([&](RoutineRecord& r) {
    // A wait begun in frame 100 is first examined in frame 101, even one of zero seconds. Stamps
    // from the other phases' serials may also get past this test, but their kinds end in the
    // default case.
    if (r.stamp >= frame) return false;
    switch (r.kind) {
      case WaitKind::NextFrame:
        return true;
      case WaitKind::ScaledSeconds:
        return now + kTimeEpsilon >= r.target;
      case WaitKind::RealSeconds:
        return real + kTimeEpsilon >= r.target;
      case WaitKind::Until:
      case WaitKind::While: {
        bool value = false;
        try {
          // An empty predicate counts as true, which ends an Until wait but keeps a While wait
          // going.
          value = r.predicate ? r.predicate() : true;
        } catch (...) {
          LogCallbackException("a routine's wait condition", r.owner, std::current_exception());
          Kill(&r);
          // Keeps ResumeWhere from resuming the frame that Kill has just destroyed.
          return false;
        }
        return r.kind == WaitKind::Until ? value : !value;
      }
      case WaitKind::Handle: {
        auto target = r.awaited.lock();
        return !target || target->finished;
      }
      default:
        return false;
    }
  });
}

// Counts suspended routines and child routines too, since it looks at the finished flag alone.
int RoutineScheduler::runningCount() const {
  int n = 0;
  for (const auto& r : records_) {
    if (!r->finished) ++n;
  }
  return n;
}

}  // namespace engine::detail
