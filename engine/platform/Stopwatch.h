#pragma once

#include <cstdint>

namespace engine {

// Measures elapsed time on the monotonic clock.
class Stopwatch {
 public:
  // Ticks per second of elapsedTicks(): 100 ns units.
  static constexpr std::int64_t Frequency = 10'000'000;

  Stopwatch() = default;
  static Stopwatch StartNew();

  void Start();
  void Stop();
  void Reset();
  void Restart();

  bool isRunning() const { return running_; }
  std::int64_t elapsedNanoseconds() const;
  std::int64_t elapsedTicks() const { return elapsedNanoseconds() / 100; }
  std::int64_t elapsedMilliseconds() const { return elapsedNanoseconds() / 1'000'000; }
  double elapsedSeconds() const { return static_cast<double>(elapsedNanoseconds()) / 1e9; }

 private:
  bool running_ = false;
  std::int64_t startNs_ = 0;
  std::int64_t accumulatedNs_ = 0;
};

}  // namespace engine
