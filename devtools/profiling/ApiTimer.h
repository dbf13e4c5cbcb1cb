#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace ZK {

// Scope timer: measures from construction to destruction (or Dispose) and
// writes one "Profiled ..." line under the category "ApiTimer" at log level.
// Ticks are the stopwatch's own (nanoseconds of the steady clock); below
// 10000 ticks the line gives the ticks, from there whole milliseconds, or
// whole microseconds while the milliseconds would round to 0.
//
//   { ApiTimer timer("Vector3 Distance"); ... }
//
// A developer run can also collect the lines (`collect`), since log-level
// lines are not emitted by the tagged logger.
class ApiTimer {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 1'000'000;
  static constexpr std::int64_t TicksPerMicrosecond = 1'000;
  static constexpr std::int64_t MillisecondsFormFrom = 10'000;

  explicit ApiTimer(std::string text, std::vector<std::string>* collect = nullptr);
  ApiTimer(const ApiTimer&) = delete;
  ApiTimer& operator=(const ApiTimer&) = delete;
  virtual ~ApiTimer();

  // Stops the stopwatch and writes the line; later calls do nothing.
  void Dispose();

  // The line for a block of `ticks`: "Profiled <label>: <ticks> ticks <add>",
  // "Profiled <label>: <us>us <add>" or "Profiled <label>: <ms>ms <add>".
  static std::string FormatLine(const std::string& label, std::int64_t ticks, const std::string& addMessage);

  std::string addMessage;

 private:
  std::string m_Text;
  std::chrono::steady_clock::time_point m_Stopwatch;
  std::vector<std::string>* collect_;
  bool disposed_ = false;
};

}  // namespace ZK
