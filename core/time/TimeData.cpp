/*
 * Names the request states and builds the two kinds of outcome, a network time and a failure.
 */
#include "core/time/TimeData.h"

#include "core/time/DeviceClock.h"

namespace ZK::NetworkTime {

const char* ToString(TimeStatus status) {
  switch (status) {
    case TimeStatus::Uninitialized:
      return "Uninitialized";
    case TimeStatus::Updating:
      return "Updating";
    case TimeStatus::Failed:
      return "Failed";
    case TimeStatus::Success:
      return "Success";
  }
  return "?";
}

TimeData::TimeData(DateTime networkTime) : timeStatus(TimeStatus::Success), confidenceIsHigh(true), time(networkTime) {}

TimeData TimeData::CreateFailedTime() {
  TimeData data;
  // confidenceIsHigh keeps its default of false, which is how callers tell this device time from a
  // server's.
  data.timeStatus = TimeStatus::Failed;
  data.time = DeviceClock::UtcNow().ToLocalTime();
  return data;
}

}  // namespace ZK::NetworkTime
