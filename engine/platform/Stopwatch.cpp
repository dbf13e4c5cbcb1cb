/*
 * Adds up running intervals: Stop folds the current one into the total, and reading while running
 * includes it without ending it.
 */
#include "engine/platform/Stopwatch.h"

#include "engine/platform/MonotonicClock.h"

namespace engine {

Stopwatch Stopwatch::StartNew() {
  Stopwatch w;
  w.Start();
  return w;
}

void Stopwatch::Start() {
  // Keeps the original start time when already running.
  if (running_) return;
  startNs_ = MonotonicClock::NowNanoseconds();
  running_ = true;
}

void Stopwatch::Stop() {
  if (!running_) return;
  // Running from 0 to 5 ms and again from 20 to 23 ms totals 8 ms.
  accumulatedNs_ += MonotonicClock::NowNanoseconds() - startNs_;
  running_ = false;
}

void Stopwatch::Reset() {
  running_ = false;
  accumulatedNs_ = 0;
}

void Stopwatch::Restart() {
  accumulatedNs_ = 0;
  running_ = false;
  Start();
}

std::int64_t Stopwatch::elapsedNanoseconds() const {
  std::int64_t total = accumulatedNs_;
  if (running_) total += MonotonicClock::NowNanoseconds() - startNs_;
  return total;
}

}  // namespace engine
