/*
 * Adds the five parts up to ticks on the first Value call and returns the stored result from then
 * on.
 */
#include "core/time/SerializableTimeSpan.h"

namespace ZK {

SerializableTimeSpan::SerializableTimeSpan(std::int32_t d, std::int32_t h, std::int32_t m, std::int32_t s,
                                           std::int32_t ms)
    : days(d), hours(h), minutes(m), seconds(s), milliseconds(ms) {}

TimeSpan SerializableTimeSpan::Value() {
  if (!loadedTimeSpan) {
    // 64-bit all the way: large editor values must not wrap.
    const std::int64_t totalMilliseconds =
        ((((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000) + milliseconds;
    // One millisecond is 10,000 ticks, so 1 second and 500 milliseconds become 15,000,000.
    value = TimeSpan(totalMilliseconds * 10'000);
    loadedTimeSpan = true;
  }
  return value;
}

}  // namespace ZK
