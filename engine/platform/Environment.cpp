/*
 * Cuts the monotonic clock down to a 32-bit millisecond tick.
 */
#include "engine/platform/Environment.h"

#include "engine/platform/MonotonicClock.h"

namespace engine {

std::int32_t Environment::tickCount() {
  auto ms = static_cast<std::uint64_t>(MonotonicClock::NowNanoseconds() / 1'000'000);
  // Keeps the low 32 bits: 2'147'483'648 ms reads as -2'147'483'648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

}  // namespace engine
