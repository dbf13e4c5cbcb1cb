#pragma once

#include "core/time/DateTime.h"
#include "core/time/TimeStatus.h"

namespace ZK::NetworkTime {

// The answer of one time request.
struct TimeData {
  TimeStatus timeStatus = TimeStatus::Uninitialized;
  bool confidenceIsHigh = false;  // only for a time read from a server
  DateTime time;

  TimeData() = default;
  // A time read from a server.
  explicit TimeData(DateTime networkTime);
  // Failed, low confidence, the device's local time.
  static TimeData CreateFailedTime();
};

}  // namespace ZK::NetworkTime
