#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace engine {

// The monotonic clock behind Stopwatch and the millisecond tick. Tests can
// replace it to drive time by hand.
class MonotonicClock {
 public:
  // Nanoseconds since an arbitrary fixed point; never goes backwards.
  static std::int64_t NowNanoseconds();
  // An empty function restores the system clock.
  static void SetSource(std::function<std::int64_t()> nowNanoseconds);
};

// A hand-driven clock installed for the life of the scope.
class ScopedManualClock {
 public:
  explicit ScopedManualClock(std::int64_t startNanoseconds = 0);
  ~ScopedManualClock();
  ScopedManualClock(const ScopedManualClock&) = delete;
  ScopedManualClock& operator=(const ScopedManualClock&) = delete;

  void AdvanceMilliseconds(std::int64_t ms) { now_ += ms * 1'000'000; }
  void AdvanceNanoseconds(std::int64_t ns) { now_ += ns; }
  std::int64_t now() const { return now_.load(); }

 private:
  std::atomic<std::int64_t> now_;
};

}  // namespace engine
