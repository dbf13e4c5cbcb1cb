#pragma once

#include <functional>

#include "core/time/DateTime.h"

namespace ZK {

// The device's own clock, which the player can set at will. Tests put a
// clock of their own in its place.
class DeviceClock {
 public:
  // Kind UTC.
  static DateTime UtcNow();
  // An empty function restores the system clock. Safe to call while worker
  // threads read the clock.
  static void Override(std::function<DateTime()> utcNow);
};

}  // namespace ZK
