/*
 * Serves steady-clock time unless a source is installed; an atomic flag announces one, so ordinary
 * reads take no lock. ScopedManualClock installs a source that reads its own counter.
 */
#include "engine/platform/MonotonicClock.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace engine {

namespace {

struct ClockState {
  std::atomic<bool> overridden{false};
  std::mutex mutex;
  std::function<std::int64_t()> source;
};

ClockState& State() {
  static ClockState* s = new ClockState();  // never destroyed: usable at exit
  return *s;
}

}  // namespace

std::int64_t MonotonicClock::NowNanoseconds() {
  ClockState& s = State();
  if (s.overridden.load(std::memory_order_acquire)) {
    std::lock_guard<std::mutex> lock(s.mutex);
    // The source runs under the lock, so it must not call this class. It is checked again because
    // it may have been removed since the flag was read.
    if (s.source) return s.source();
  }
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void MonotonicClock::SetSource(std::function<std::int64_t()> nowNanoseconds) {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.overridden.store(static_cast<bool>(nowNanoseconds), std::memory_order_release);
  s.source = std::move(nowNanoseconds);
}

ScopedManualClock::ScopedManualClock(std::int64_t startNanoseconds) : now_(startNanoseconds) {
  MonotonicClock::SetSource([this] { return now_.load(); });
}

// SetSource waits for the lock, so no reader is still using now_ once this returns.
ScopedManualClock::~ScopedManualClock() { MonotonicClock::SetSource(nullptr); }

}  // namespace engine
