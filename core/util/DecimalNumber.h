#pragma once

#include <cstdint>
#include <string>

namespace ZK::detail {

// A decimal number as digits and the position of the decimal point:
// value = 0.d1 d2 d3 ... x 10^scale. No digits means zero.
struct DecimalNumber {
  std::string digits;
  int scale = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }
  char DigitAt(std::size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

// Every digit of the double's exact binary value.
DecimalNumber ExactNumber(double value);
// The fewest digits that read back as the same value.
DecimalNumber ShortestNumber(double value);
DecimalNumber ShortestNumber(float value);
DecimalNumber IntegerNumber(std::uint64_t magnitude, bool negative);

// Keeps `pos` digits, rounding half away from zero on the digits held. A
// result of zero has no sign.
void RoundNumber(DecimalNumber& n, int pos);

// "E+05": the letter, '-' or (when `positiveSign`) '+', at least `minDigits`
// digits.
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign);

}  // namespace ZK::detail
