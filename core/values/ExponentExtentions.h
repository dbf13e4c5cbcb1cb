#pragma once

#include <cstdint>
#include <string>

namespace ZK {

// Unsigned 64-bit amounts written with the exponent table's names.
struct ExponentExtentions {
  // Keeps `floating` digits after the point ("1.23 M", "123.45 K"); amounts
  // too short to shorten come back as plain digits. A negative `floating`
  // throws ArgumentOutOfRangeException.
  static std::string GetExponent(std::uint64_t value, bool abbriviate, bool noZeroLead, std::int32_t floating);
  static std::string ToStringAllDigits(std::uint64_t value) { return std::to_string(value); }
  static std::string ToStringShortName(std::uint64_t value) { return GetExponent(value, true, true, 2); }
  static std::string ToStringLongName(std::uint64_t value) { return GetExponent(value, false, true, 2); }
};

}  // namespace ZK
