/*
 * Supplies the current UTC time from the system, or from a replacement function guarded by a
 * mutex.
 */
#include "core/time/DeviceClock.h"

#include <mutex>

namespace ZK {
namespace {

std::mutex& OverrideMutex() {
  static std::mutex mutex;
  return mutex;
}

std::function<DateTime()>& OverrideClock() {
  static std::function<DateTime()> clock;
  return clock;
}

}  // namespace

DateTime DeviceClock::UtcNow() {
  std::function<DateTime()> clock;
  {
    std::lock_guard lock(OverrideMutex());
    // Copied under the lock but called after its release, so a clock that itself calls Override
    // can't deadlock.
    clock = OverrideClock();
  }
  return clock ? clock().ToUniversalTime() : DateTime::UtcNow();
}

void DeviceClock::Override(std::function<DateTime()> utcNow) {
  std::lock_guard lock(OverrideMutex());
  OverrideClock() = std::move(utcNow);
}

}  // namespace ZK
