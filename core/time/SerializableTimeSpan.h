#pragma once

#include <cstdint>

#include "core/time/TimeSpan.h"

namespace ZK {

// An editor-made duration (booster durations, offer cooldowns). The value is
// worked out on the first read and kept; later changes of the parts are not
// seen.
class SerializableTimeSpan {
 public:
  SerializableTimeSpan() = default;
  SerializableTimeSpan(std::int32_t days, std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                       std::int32_t milliseconds);

  TimeSpan Value();

  std::int32_t days = 0;
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  std::int32_t seconds = 0;
  std::int32_t milliseconds = 0;

  // The cache is no configuration: a copy works its value out again.
  template <class V>
  void Fields(V& v) {
    v("days", days);
    v("hours", hours);
    v("minutes", minutes);
    v("seconds", seconds);
    v("milliseconds", milliseconds);
  }

 private:
  bool loadedTimeSpan = false;
  TimeSpan value;
};

}  // namespace ZK
