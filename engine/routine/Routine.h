#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;

namespace detail {
struct RoutineRecord;
}

// Return type of a frame-stepped routine (a C++20 coroutine):
//
//   Routine Blinker::Blink(int times) {
//     for (int i = 0; i < times; ++i) {
//       Toggle();
//       co_await WaitForSeconds{0.5f};
//     }
//   }
//   ...
//   StartRoutine(Blink(3));
//
// Nothing runs until the routine is started (Component::StartRoutine, or
// RoutineHost::Run for routines that must outlive scenes); then it runs at
// once up to its first wait. Member-function routines are safe because the
// owner stops them before it goes away; a coroutine lambda must not capture
// (captures live in the lambda, not in the routine): pass values as
// parameters instead.
class Routine {
 public:
  struct promise_type {
    detail::RoutineRecord* record = nullptr;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine frame over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Destroy() {
    if (handle_) {
      handle_.destroy();
      handle_ = {};
    }
  }
  Handle handle_;
};

// Weak handle to a started routine: for StopRoutine and for waiting on it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineRecord> record) : record_(std::move(record)) {}

  // True until the routine ends or is stopped.
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  void Reset() { record_.reset(); }

  bool operator==(const RoutineHandle& other) const {
    return !record_.owner_before(other.record_) && !other.record_.owner_before(record_);
  }

  const std::weak_ptr<detail::RoutineRecord>& record() const { return record_; }

 private:
  std::weak_ptr<detail::RoutineRecord> record_;
};

namespace detail {
enum class WaitKind { None, NextFrame, EndOfFrame, FixedStep, ScaledSeconds, RealSeconds, Until, While, Child, Handle };

void SuspendSimple(RoutineRecord* record, WaitKind kind, double seconds);
void SuspendOnPredicate(RoutineRecord* record, WaitKind kind, std::function<bool()> predicate);
// False when the child ran to its end at once (the parent then goes on).
bool SuspendOnChild(RoutineRecord* record, Routine::Handle child);
// False when the awaited routine is not running.
bool SuspendOnHandle(RoutineRecord* record, const std::weak_ptr<RoutineRecord>& target);
// Rethrows an exception that ended the awaited child routine.
void RethrowChildFailure(RoutineRecord* record);
}  // namespace detail

// ---- waits (use with co_await inside a Routine) ----

// Resumes on the next frame, after Update.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendSimple(h.promise().record, detail::WaitKind::NextFrame, 0.0);
  }
  void await_resume() const noexcept {}
};

// Resumes at the end of the current frame (after LateUpdate, before
// deferred destroys and rendering).
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendSimple(h.promise().record, detail::WaitKind::EndOfFrame, 0.0);
  }
  void await_resume() const noexcept {}
};

// Resumes right after the next physics step (its FixedUpdate and world step).
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendSimple(h.promise().record, detail::WaitKind::FixedStep, 0.0);
  }
  void await_resume() const noexcept {}
};

// Scaled seconds: never resumes while the time scale is 0. Resumes at the
// earliest on the next frame.
struct WaitForSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendSimple(h.promise().record, detail::WaitKind::ScaledSeconds, seconds);
  }
  void await_resume() const noexcept {}
};

// Real (unscaled) seconds.
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendSimple(h.promise().record, detail::WaitKind::RealSeconds, seconds);
  }
  void await_resume() const noexcept {}
};

// Checks the predicate every frame after Update, starting with the next
// frame; resumes once it is true.
// g++ 12 can destroy a temporary co_await operand twice when the routine is
// stopped at that wait; a predicate whose captures own memory (strings,
// shared pointers) must therefore be awaited through a named variable:
//   engine::WaitUntil wait{[name] { ... }};  co_await wait;
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::SuspendOnPredicate(h.promise().record, detail::WaitKind::Until, std::move(predicate));
  }
  void await_resume() const noexcept {}
};

// Resumes once the predicate is false (checked like WaitUntil).
struct WaitWhile {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::SuspendOnPredicate(h.promise().record, detail::WaitKind::While, std::move(predicate));
  }
  void await_resume() const noexcept {}
};

// `co_await Other(...)`: runs the child routine as part of this one and
// resumes when it ends (at once if it never waits). Stopping the parent
// stops the child. An exception that ends the child is rethrown here.
struct RoutineAwaiter {
  Routine child;
  detail::RoutineRecord* parent = nullptr;
  bool await_ready() const noexcept { return !child.valid(); }
  bool await_suspend(Routine::Handle h) {
    parent = h.promise().record;
    return detail::SuspendOnChild(parent, child.Release());
  }
  void await_resume() {
    if (parent) detail::RethrowChildFailure(parent);
  }
};
inline RoutineAwaiter operator co_await(Routine&& child) { return RoutineAwaiter{std::move(child)}; }

// `co_await handle`: waits for a routine started elsewhere to end, checked
// every frame after Update.
struct RoutineHandleAwaiter {
  std::weak_ptr<detail::RoutineRecord> target;
  bool await_ready() const { return !RoutineHandle(target).IsRunning(); }
  bool await_suspend(Routine::Handle h) { return detail::SuspendOnHandle(h.promise().record, target); }
  void await_resume() const noexcept {}
};
inline RoutineHandleAwaiter operator co_await(const RoutineHandle& handle) {
  return RoutineHandleAwaiter{handle.record()};
}

}  // namespace engine
