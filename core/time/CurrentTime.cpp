/*
 * Hands out the time of TrustedTimeSource as UTC or in the system zone; the converted value sits
 * in a file-level variable without a lock, so Local() must not run on two threads at once.
 */
#include "core/time/CurrentTime.h"

#include "core/time/TrustedTimeSource.h"

namespace ZK::NetworkTime {
namespace {
DateTime cachedLocalTime;
}

TimeSpan CurrentTime::localTimeInterval() {
  static const TimeSpan interval = TimeSpan::FromSeconds(0.1);
  return interval;
}

DateTime CurrentTime::Utc() { return TrustedTimeSource::CurrentTimeUtc(); }

DateTime CurrentTime::Local() {
  const DateTime utc = Utc();
  std::int64_t difference = utc.Ticks() - cachedLocalTime.Ticks();
  if (difference < 0) difference = -difference;
  if (difference >= localTimeInterval().Ticks()) cachedLocalTime = utc.ToLocalTime();
  return cachedLocalTime;
}

}  // namespace ZK::NetworkTime
