#pragma once

#include <cstdint>
#include <string>

namespace ZK::NetworkTime {

// What one time request needs. The worker takes its own copy when the
// request starts and reads nothing else of the clock.
struct NtpSettings {
  std::string ntpServer = "pool.ntp.org";
  std::int32_t ntpPort = 123;
  std::int32_t maxRetry = 3;
  std::int32_t attemptDelay = 7000;  // milliseconds, after every failed attempt
  float receiveTimeout = 5.0f;       // seconds
};

}  // namespace ZK::NetworkTime
