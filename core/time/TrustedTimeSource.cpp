/*
 * Holds one process-wide clock pointer and falls back to the device clock while it is null.
 */
#include "core/time/TrustedTimeSource.h"

#include "core/time/DeviceClock.h"
#include "core/time/ITrustedTime.h"

namespace ZK {
namespace {
NetworkTime::ITrustedTime* trustedClock = nullptr;
}

void TrustedTimeSource::Set(NetworkTime::ITrustedTime* clock) { trustedClock = clock; }

NetworkTime::ITrustedTime* TrustedTimeSource::Get() { return trustedClock; }

DateTime TrustedTimeSource::CurrentTimeUtc() {
  // The pointer is checked on each call, so Set() takes effect at the next reading.
  return trustedClock != nullptr ? trustedClock->UtcNow() : DeviceClock::UtcNow();
}

bool TrustedTimeSource::TimeConfidenceHigh() { return trustedClock != nullptr && trustedClock->ConfidenceIsHigh(); }

}  // namespace ZK
