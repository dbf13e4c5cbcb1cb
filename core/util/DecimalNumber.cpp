/*
 * Turns binary floating-point values and integers into decimal digits plus a scale, then rounds
 * them. Floating values go through to_chars in scientific form and FromScientific, while integers
 * use their plain decimal text. The constructors here drop trailing zeros and represent zero as no
 * digits, scale 0 and no sign, which IsZero relies on.
 */
#include "core/util/DecimalNumber.h"

#include <charconv>
#include <cmath>

#include "core/util/FormatDetail.h"

namespace ZK::detail {
namespace {

void TrimTrailingZeros(DecimalNumber& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) n.scale = 0;
}

// Reads "d[.ddd]e[+-]xx" as written by to_chars in scientific form.
DecimalNumber FromScientific(const char* begin, const char* end, bool negative) {
  DecimalNumber n;
  n.negative = negative;
  const char* p = begin;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') n.digits += *p;
  }
  int exponent = 0;
  // from_chars accepts a minus but not a plus, so a plus is stepped over first.
  if (p != end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
  const std::size_t firstNonZero = n.digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) {
    n.digits.clear();
    n.negative = false;
    return n;
  }
  // The point moves from after the first digit to before it: "1.25e+02" gives digits "125" and
  // scale 3, that is 0.125 x 10^3.
  n.scale = exponent + 1;
  TrimTrailingZeros(n);
  return n;
}

template <class F>
DecimalNumber Shortest(F value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  return FromScientific(buffer, result.ptr, std::signbit(value));
}

}  // namespace

DecimalNumber ExactNumber(double value) {
  char buffer[1024];
  // 767 significant digits hold any double exactly.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 770);
  return FromScientific(buffer, result.ptr, std::signbit(value));
}

DecimalNumber ShortestNumber(double value) { return Shortest(value); }
DecimalNumber ShortestNumber(float value) { return Shortest(value); }

DecimalNumber IntegerNumber(std::uint64_t magnitude, bool negative) {
  DecimalNumber n;
  if (magnitude == 0) return n;
  n.digits = std::to_string(magnitude);
  // The scale must be taken before trimming: 1200 becomes digits "12" with scale 4.
  n.scale = static_cast<int>(n.digits.size());
  n.negative = negative;
  TrimTrailingZeros(n);
  return n;
}

void RoundNumber(DecimalNumber& n, int pos) {
  const int count = static_cast<int>(n.digits.size());
  int i = 0;
  while (i < pos && i < count) ++i;
  // Only the first dropped digit decides. Nines before it are dropped as the carry moves left:
  // "996" at scale 3 with pos 2 becomes "1" at scale 4, which is 1000. A negative pos never
  // matches here and ends as zero.
  if (i == pos && i < count && n.digits[i] >= '5') {
    while (i > 0 && n.digits[i - 1] == '9') --i;
    if (i > 0) {
      ++n.digits[i - 1];
    } else {
      ++n.scale;
      n.digits[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && n.digits[i - 1] == '0') --i;
  }
  if (i == 0) {
    n.digits.clear();
    n.scale = 0;
    n.negative = false;
    return;
  }
  n.digits.resize(static_cast<std::size_t>(i));
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += '-';
    value = -value;
  } else if (positiveSign) {
    out += '+';
  }
  AppendZeroPadded(out, value, minDigits);
}

}  // namespace ZK::detail
