#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/platform/CancellationToken.h"

namespace engine {

enum class TaskStatus { Created = 0, Running = 1, RanToCompletion = 2, Canceled = 3, Faulted = 4 };

namespace detail {

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// Shared by the worker and every Task handle, so either side may go first.
template <class T>
struct TaskState {
  std::mutex mutex;
  std::condition_variable done;
  std::atomic<TaskStatus> status{TaskStatus::Created};
  std::optional<TaskValue<T>> value;
  std::exception_ptr error;

  bool Finish(TaskStatus s, std::optional<TaskValue<T>> v, std::exception_ptr e) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      TaskStatus cur = status.load(std::memory_order_relaxed);
      if (cur == TaskStatus::RanToCompletion || cur == TaskStatus::Canceled || cur == TaskStatus::Faulted) return false;
      value = std::move(v);
      error = std::move(e);
      status.store(s, std::memory_order_release);
    }
    done.notify_all();
    return true;
  }
};

// Hands work to the worker threads. Work items receive a token that is also
// cancelled when the scheduler shuts down.
void ScheduleWork(std::function<void(const CancellationToken&)> work, CancellationToken token);

}  // namespace detail

// The result of work running on a worker thread. The main thread polls
// IsCompleted() and then takes the result; nothing here blocks unless Wait()
// is called.
template <class T>
class Task {
 public:
  Task() = default;

  bool valid() const { return state_ != nullptr; }
  TaskStatus status() const { return state_ ? state_->status.load(std::memory_order_acquire) : TaskStatus::Created; }
  bool IsCompleted() const {
    TaskStatus s = status();
    return s == TaskStatus::RanToCompletion || s == TaskStatus::Canceled || s == TaskStatus::Faulted;
  }
  bool IsCompletedSuccessfully() const { return status() == TaskStatus::RanToCompletion; }
  bool IsCanceled() const { return status() == TaskStatus::Canceled; }
  bool IsFaulted() const { return status() == TaskStatus::Faulted; }

  // The failure of a faulted task (null otherwise).
  std::exception_ptr Exception() const {
    if (!IsCompleted()) return nullptr;
    return state_->status.load() == TaskStatus::Faulted ? state_->error : nullptr;
  }

  // The value of a completed task. Throws the task's own error when it
  // faulted, OperationCanceledException when it was cancelled, and
  // std::logic_error when it has not completed (it never waits).
  decltype(auto) Result() const {
    CheckCompleted();
    if constexpr (std::is_void_v<T>) {
      return;
    } else {
      return static_cast<const T&>(*state_->value);
    }
  }
  // Moves the value out (for move-only results).
  auto TakeResult() {
    CheckCompleted();
    if constexpr (std::is_void_v<T>) {
      return;
    } else {
      return T(std::move(*state_->value));
    }
  }

  // Blocks until the task completes or the timeout passes; true when it
  // completed. For worker threads and tests: the main thread polls instead.
  bool Wait(std::chrono::milliseconds timeout = std::chrono::milliseconds::max()) const {
    if (!state_) return false;
    std::unique_lock<std::mutex> lock(state_->mutex);
    auto pred = [&] { return IsCompleted(); };
    if (timeout == std::chrono::milliseconds::max()) {
      state_->done.wait(lock, pred);
      return true;
    }
    return state_->done.wait_for(lock, timeout, pred);
  }

  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}

 private:
  void CheckCompleted() const {
    if (!state_) throw std::logic_error("Task: no task");
    switch (state_->status.load(std::memory_order_acquire)) {
      case TaskStatus::RanToCompletion:
        return;
      case TaskStatus::Faulted:
        std::rethrow_exception(state_->error);
      case TaskStatus::Canceled:
        throw OperationCanceledException();
      default:
        throw std::logic_error("Task: result read before the task completed");
    }
  }

  std::shared_ptr<detail::TaskState<T>> state_;
};

// A task completed by hand (by a callback, another task, a test).
template <class T>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {
    state_->status.store(TaskStatus::Running);
  }

  Task<T> task() const { return Task<T>(state_); }

  template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
  bool TrySetResult(U v) {
    return state_->Finish(TaskStatus::RanToCompletion, detail::TaskValue<T>(std::move(v)), nullptr);
  }
  template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
  bool TrySetResult() {
    return state_->Finish(TaskStatus::RanToCompletion, std::monostate{}, nullptr);
  }
  bool TrySetException(std::exception_ptr e) { return state_->Finish(TaskStatus::Faulted, std::nullopt, std::move(e)); }
  bool TrySetCanceled() { return state_->Finish(TaskStatus::Canceled, std::nullopt, nullptr); }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

class Tasks {
 public:
  // Runs fn on a worker thread. fn takes a CancellationToken (the given token,
  // also cancelled when the workers shut down) or nothing. A token cancelled
  // before the start gives a cancelled task without running fn; an
  // OperationCanceledException thrown while the token is cancelled gives a
  // cancelled task; any other exception a faulted one.
  template <class F>
  static auto Run(F fn, CancellationToken token = {}) {
    constexpr bool takesToken = std::is_invocable_v<F&, const CancellationToken&>;
    using R = std::conditional_t<takesToken, std::invoke_result<F&, const CancellationToken&>, std::invoke_result<F&>>;
    using T = typename R::type;
    auto state = std::make_shared<detail::TaskState<T>>();
    detail::ScheduleWork(
        [state, fn = std::move(fn)](const CancellationToken& tok) mutable {
          if (tok.IsCancellationRequested()) {
            state->Finish(TaskStatus::Canceled, std::nullopt, nullptr);
            return;
          }
          state->status.store(TaskStatus::Running, std::memory_order_release);
          try {
            if constexpr (std::is_void_v<T>) {
              if constexpr (takesToken)
                fn(tok);
              else
                fn();
              state->Finish(TaskStatus::RanToCompletion, std::monostate{}, nullptr);
            } else {
              if constexpr (takesToken) {
                state->Finish(TaskStatus::RanToCompletion, detail::TaskValue<T>(fn(tok)), nullptr);
              } else {
                state->Finish(TaskStatus::RanToCompletion, detail::TaskValue<T>(fn()), nullptr);
              }
            }
          } catch (const OperationCanceledException&) {
            if (tok.IsCancellationRequested())
              state->Finish(TaskStatus::Canceled, std::nullopt, nullptr);
            else
              state->Finish(TaskStatus::Faulted, std::nullopt, std::current_exception());
          } catch (...) {
            state->Finish(TaskStatus::Faulted, std::nullopt, std::current_exception());
          }
        },
        std::move(token));
    return Task<T>(std::move(state));
  }

  // Completes after the delay; cancelled when the token is cancelled first.
  static Task<void> Delay(std::chrono::milliseconds delay, CancellationToken token = {});

  // Cancels every running task's token, waits for all workers to finish and
  // joins them; work queued but not started ends cancelled. Later Run calls
  // start new workers. Called again at process exit.
  static void Shutdown();

  // Workers alive now (busy or idle).
  static int workerCount();
};

}  // namespace engine
