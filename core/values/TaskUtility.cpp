/*
 * Polls a condition on a worker task until it turns false, fails, times out or is cancelled. All
 * four entry points end in WaitWhileAsync, the WaitUntil pair by negating the condition first.
 * Arguments are checked before the task starts, so a bad one throws to the caller instead of
 * faulting the task.
 */
#include "core/values/TaskUtility.h"

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "core/util/ArgumentException.h"

namespace ZK {

engine::Task<void> TaskUtility::WaitWhile(Condition condition, std::int32_t frequency, std::int32_t timeout) {
  return WaitWhileAsync(std::move(condition), frequency, timeout);
}

engine::Task<void> TaskUtility::WaitWhileAsync(Condition condition, std::int32_t frequency, std::int32_t timeout) {
  if (!condition) throw ArgumentNullException("condition");
  if (frequency < 0) throw ArgumentOutOfRangeException("frequency", std::to_string(frequency), "Must not be negative");
  if (timeout < -1) throw ArgumentOutOfRangeException("timeout", std::to_string(timeout), "Must be -1 or more");

  return engine::Tasks::Run(
      [condition = std::move(condition), frequency, timeout](const engine::CancellationToken& token) mutable {
        using Clock = std::chrono::steady_clock;
        // Moved into this frame so it is released before the task completes.
        Condition poll = std::move(condition);
        // A moved-from std::function may still hold something, so it is emptied explicitly.
        condition = nullptr;
        // For an unlimited wait this deadline is already past, but both checks on it require
        // `timeout` to be 0 or more.
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeout < 0 ? 0 : timeout);
        for (;;) {
          bool holds;
          try {
            holds = poll();
          } catch (...) {
            return;  // a failing condition ends the wait like a false one
          }
          if (!holds) return;

          auto pause = std::chrono::milliseconds(frequency);
          if (timeout >= 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // The condition is evaluated before this check, so a time-out of 0 still gets one
            // poll. With frequency 100 and timeout 250, polls come at about 0, 100 and 200 ms, and
            // the next pause is cut to the remaining 50.
            if (left <= std::chrono::milliseconds::zero()) throw engine::TimeoutException();
            if (left < pause) pause = left;
          }
          if (pause > std::chrono::milliseconds::zero()) {
            if (token.WaitFor(pause)) throw engine::OperationCanceledException();
          } else {
            // Without a pause there is no wait on the token, so cancellation has to be checked
            // separately.
            std::this_thread::yield();
            token.ThrowIfCancellationRequested();
          }
          if (timeout >= 0 && Clock::now() >= deadline) throw engine::TimeoutException();
        }
      });
}

engine::Task<void> TaskUtility::WaitUntil(Condition condition, std::int32_t frequency, std::int32_t timeout) {
  return WaitUntilAsync(std::move(condition), frequency, timeout);
}

engine::Task<void> TaskUtility::WaitUntilAsync(Condition condition, std::int32_t frequency, std::int32_t timeout) {
  if (!condition) throw ArgumentNullException("condition");
  // The null check above cannot be left to WaitWhileAsync, because this wrapping lambda is never
  // empty. An exception from `inner` passes through it and ends the wait.
  return WaitWhileAsync([inner = std::move(condition)] { return !inner(); }, frequency, timeout);
}

}  // namespace ZK
