#pragma once

#include "core/time/DateTime.h"

namespace ZK {

// Trusted time for game logic, which never reads the device clock itself.
class TimeChecking {
 public:
  // Trusted time when there is a trusted clock, else the device's UTC time.
  static DateTime Utc();
  static DateTime Now();
  // The clock has a network time and the device clock is less than one hour
  // ahead of it. A device clock behind it is no reason to distrust it.
  static bool IsTimeValid();
};

}  // namespace ZK
