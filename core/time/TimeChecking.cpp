/*
 * Answers time questions from TrustedTimeSource and reads the device clock only to compare it.
 */
#include "core/time/TimeChecking.h"

#include "core/time/DeviceClock.h"
#include "core/time/TimeSpan.h"
#include "core/time/TrustedTimeSource.h"

namespace ZK {

DateTime TimeChecking::Utc() { return TrustedTimeSource::CurrentTimeUtc(); }

DateTime TimeChecking::Now() { return Utc().ToLocalTime(); }

bool TimeChecking::IsTimeValid() {
  if (!TrustedTimeSource::TimeConfidenceHigh()) return false;
  const double hoursAhead = (DeviceClock::UtcNow() - TrustedTimeSource::CurrentTimeUtc()).TotalHours();
  // Running 30 minutes ahead gives 0.5 and passes; a clock behind gives a negative number.
  return hoursAhead < 1.0;
}

}  // namespace ZK
