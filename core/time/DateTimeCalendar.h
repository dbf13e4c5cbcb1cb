#pragma once

#include <cstdint>

namespace ZK::detail {

// Ticks of midnight of a date; throws std::out_of_range for a date outside
// 0001-01-01 .. 9999-12-31.
std::int64_t DateToTicks(std::int32_t year, std::int32_t month, std::int32_t day);
// Ticks of a time of day; throws std::out_of_range past 23:59:59.
std::int64_t TimeToTicks(std::int32_t hour, std::int32_t minute, std::int32_t second);

struct DateParts {
  std::int32_t year, month, day, dayOfYear;
};

DateParts SplitDate(std::int64_t ticks);

// The system zone's offset from UTC at a UTC instant.
std::int64_t LocalOffsetTicksAtUtc(std::int64_t utcTicks);
// UTC ticks of a local wall-clock time.
std::int64_t LocalToUtcTicks(std::int64_t localTicks);

}  // namespace ZK::detail
