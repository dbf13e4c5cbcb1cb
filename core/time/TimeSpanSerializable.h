#pragma once

#include <cstdint>

#include "core/time/TimeSpan.h"

namespace ZK {

// A duration as saved states, remote configurations and settings store it:
// its tick count.
class TimeSpanSerializable {
 public:
  static constexpr float TICKS_PER_SECOND = 10'000'000.0f;

  TimeSpanSerializable() = default;
  // Rounded to whole milliseconds.
  explicit TimeSpanSerializable(double seconds);
  explicit TimeSpanSerializable(std::int32_t minutes);
  TimeSpanSerializable(TimeSpan span) : ticks(span.Ticks()) {}

  TimeSpan Span() const { return TimeSpan(ticks); }
  void SetSpan(TimeSpan span) { ticks = span.Ticks(); }
  float Seconds() const { return static_cast<float>(ticks) / TICKS_PER_SECOND; }
  operator TimeSpan() const { return Span(); }

  std::int64_t ticks = 0;

  template <class V>
  void Fields(V& v) {
    v("ticks", ticks);
  }
};

}  // namespace ZK
