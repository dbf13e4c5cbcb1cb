#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/DecimalNumber.h"

namespace ZK::detail {

// A whole number in a standard or custom numeric format. `bits` is the
// value's two's complement and `size` its type's width in bytes, for the
// hexadecimal format.
std::string IntegerText(std::uint64_t magnitude, bool negative, std::uint64_t bits, int size, std::string_view format);
// A double, or a float widened to double (`single`), in a standard or
// custom numeric format.
std::string FloatingText(double value, bool single, std::string_view format);

// Custom numeric formats: 0 # . , % and per mille, E0 E+0 E-0, quotes,
// backslash and up to three sections separated by ';'.
std::string CustomNumber(DecimalNumber n, std::string_view format);

}  // namespace ZK::detail
