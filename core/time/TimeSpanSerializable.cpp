/*
 * Converts seconds or minutes to the stored tick count.
 */
#include "core/time/TimeSpanSerializable.h"

namespace ZK {

TimeSpanSerializable::TimeSpanSerializable(double seconds) : ticks(TimeSpan::FromSeconds(seconds).Ticks()) {}

// Widened before multiplying, since 4 minutes already exceed 32 bits.
TimeSpanSerializable::TimeSpanSerializable(std::int32_t minutes)
    : ticks(static_cast<std::int64_t>(minutes) * 600'000'000) {}

}  // namespace ZK
