#pragma once

#include <cstdint>
#include <string>

namespace ZK::detail {

// Throws ZK::FormatException with the platform's message for a malformed
// format.
[[noreturn]] void ThrowBadFormat();

// Appends a value that is not negative with at least `minDigits` digits,
// zeros in front.
void AppendZeroPadded(std::string& out, std::int64_t value, int minDigits);

}  // namespace ZK::detail
