#pragma once

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

namespace ZK::NetworkTime {

// Trusted time for code that has no clock at hand. Main thread only.
class CurrentTime {
 public:
  static DateTime Utc();
  // Local time of Utc(), converted again only when Utc() has moved by at
  // least localTimeInterval since the cached value.
  static DateTime Local();
  static TimeSpan localTimeInterval();
};

}  // namespace ZK::NetworkTime
