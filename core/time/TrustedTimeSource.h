#pragma once

#include "core/time/DateTime.h"

namespace ZK {

namespace NetworkTime {
class ITrustedTime;
}

// The trusted clock that game logic reads, as the core hands it over; the
// device clock stands in while there is none.
class TrustedTimeSource {
 public:
  // Not owned; pass nullptr before the clock goes away.
  static void Set(NetworkTime::ITrustedTime* clock);
  static NetworkTime::ITrustedTime* Get();
  // The clock's reading, else the device's UTC time.
  static DateTime CurrentTimeUtc();
  // False without a clock.
  static bool TimeConfidenceHigh();
};

}  // namespace ZK
