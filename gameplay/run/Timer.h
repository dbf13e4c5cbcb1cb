#pragma once

#include <string>
#include <string_view>

namespace flipride {

// A small countdown on real time (unaffected by the time scale).
class Timer {
 public:
  float duration = 1.0f;
  float start = -1.0f;
  float end = -1.0f;
  bool done = false;
  // What IsDone reports before the first start.
  bool notStartedValue = false;

  Timer() = default;
  explicit Timer(float duration_) : duration(duration_) {}
  Timer(float duration_, bool isDoneBeforeStart) : duration(duration_), notStartedValue(isDoneBeforeStart) {}
  virtual ~Timer() = default;

  // Real seconds since the app started.
  virtual float CurrentTime() const;
  virtual void Start();
  void StartOnce(float onceDuration);
  void Stop();

  bool IsRunning() const { return start >= 0.0f; }
  // Latches once the end has passed.
  bool IsDone();
  float LerpValue() const;

  explicit operator bool() { return IsDone(); }
  explicit operator float() const { return LerpValue(); }

  // Remaining seconds with `precision` decimals, then `extra`.
  std::string ToString(int precision, std::string_view extra) const;
  // Remaining time as a duration in the given custom format.
  std::string ToTimeString(std::string_view format) const;
};

}  // namespace flipride
