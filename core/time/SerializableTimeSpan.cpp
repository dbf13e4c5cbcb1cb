#include "core/time/SerializableTimeSpan.h"

namespace ZK {

SerializableTimeSpan::SerializableTimeSpan(std::int32_t days, std::int32_t hours, std::int32_t minutes,
                                           std::int32_t seconds, std::int32_t milliseconds)
    : days(days), hours(hours), minutes(minutes), seconds(seconds), milliseconds(milliseconds) {}

TimeSpan SerializableTimeSpan::Value() {
  if (!loadedTimeSpan) {
    // 64-bit all the way: large editor values must not wrap.
    const std::int64_t totalMilliseconds =
        ((((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000) + milliseconds;
    value = TimeSpan(totalMilliseconds * 10'000);
    loadedTimeSpan = true;
  }
  return value;
}

}  // namespace ZK
