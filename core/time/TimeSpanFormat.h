#pragma once

#include <cstdint>
#include <string>

namespace ZK::detail {

// The first `count` (1 to 7) of the seven digits of `ticksOfSecond`, the
// ticks within a second; `trimZeros` drops the zeros at the end.
std::string FractionDigits(std::int64_t ticksOfSecond, int count, bool trimZeros);

}  // namespace ZK::detail
