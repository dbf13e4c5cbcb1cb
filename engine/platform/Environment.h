#pragma once

#include <cstdint>

namespace engine {

class Environment {
 public:
  // Milliseconds of the monotonic clock as a signed 32-bit count that wraps
  // around (after about 24.9 days it turns negative), like the platform's
  // system tick. Compare ticks by subtraction in 32-bit unsigned arithmetic.
  static std::int32_t tickCount();
  // (now - earlier) in milliseconds, correct across one wrap.
  static std::int32_t TicksSince(std::int32_t earlier) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(tickCount()) - static_cast<std::uint32_t>(earlier));
  }
};

}  // namespace engine
