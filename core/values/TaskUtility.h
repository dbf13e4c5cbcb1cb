#pragma once

#include <cstdint>
#include <functional>

#include "engine/platform/Tasks.h"

namespace ZK {

// Waits on a condition that a worker task polls. The condition runs on the
// worker, so it must be safe to evaluate off the main thread.
//
// The returned task completes only once the poller has stopped for good: when
// the condition turns false (or throws, which also ends the wait), or when the
// time-out passes, which faults the task with engine::TimeoutException. Until
// the task completes the condition may still run, so whatever it captures must
// live that long; after that it is never called again and has been released.
class TaskUtility {
 public:
  using Condition = std::function<bool()>;

  // `frequency`: milliseconds between evaluations (0 polls again at once);
  // `timeout`: milliseconds, or -1 for no limit. A missing condition or an
  // out-of-range argument throws ArgumentException at the call.
  static engine::Task<void> WaitWhile(Condition condition, std::int32_t frequency, std::int32_t timeout);
  static engine::Task<void> WaitWhileAsync(Condition condition, std::int32_t frequency, std::int32_t timeout);
  static engine::Task<void> WaitUntil(Condition condition, std::int32_t frequency, std::int32_t timeout);
  static engine::Task<void> WaitUntilAsync(Condition condition, std::int32_t frequency, std::int32_t timeout);
};

}  // namespace ZK
