/*
 * Holds the time server address, retry limits and refresh intervals, and packs the server part
 * into an NtpSettings value on request.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/time/NtpSettings.h"
#include "engine/asset/Fields.h"

namespace ZK::NetworkTime {

// Configuration of the trusted clock.
struct UnbiasedTimeSettings {
  std::int32_t ntpPort = 123;
  std::string ntpServer = "pool.ntp.org";
  std::int32_t maxRetry = 3;
  std::int32_t attemptDelay = 7000;                 // milliseconds
  // A tick is 100 ns, so 10,000,000 make one second and 600,000,000 / 10,000,000 = 60 s.
  std::int64_t intervalOfflineTicks = 600'000'000;  // 60 s: refresh while confidence is low
  std::int64_t intervalTicks = 9'000'000'000;       // 15 min: refresh while confidence is high
  float receiveTimeout = 5.0f;                      // seconds

  // Units pass through unconverted: the delay stays in milliseconds and the timeout in seconds.
  // The two refresh intervals are left out.
  NtpSettings Ntp() const { return NtpSettings{ntpServer, ntpPort, maxRetry, attemptDelay, receiveTimeout}; }

  template <class V>
  void Fields(V& v) {
    v("ntpPort", ntpPort, engine::FieldFlags::Positive);
    v("ntpServer", ntpServer);
    v("maxRetry", maxRetry, engine::FieldFlags::NonNegative);
    v("attemptDelay", attemptDelay, engine::FieldFlags::NonNegative);
    v("intervalOfflineTicks", intervalOfflineTicks, engine::FieldFlags::NonNegative);
    v("intervalTicks", intervalTicks, engine::FieldFlags::NonNegative);
    v("receiveTimeout", receiveTimeout, engine::FieldFlags::NonNegative);
  }
};

}  // namespace ZK::NetworkTime
