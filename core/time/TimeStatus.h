/*
 * Numbers the states of a network time request and declares their conversion to text.
 */
#pragma once

#include <cstdint>

namespace ZK::NetworkTime {

enum class TimeStatus : std::int32_t { Uninitialized = 0, Updating = 1, Failed = 2, Success = 3 };

const char* ToString(TimeStatus status);

}  // namespace ZK::NetworkTime
