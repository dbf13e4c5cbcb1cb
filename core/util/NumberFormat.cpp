/*
 * Turns integers and floating-point values into text by a standard or custom numeric format. The
 * two entry points parse the format first: a custom one goes to CustomNumber, and a standard one
 * is mostly turned into a DecimalNumber, rounded to the digits wanted and written out by an Append
 * function. In a DecimalNumber the scale says how many digits stand before the decimal point, so
 * digits 12345 with scale 3 mean 123.45. Plain decimal and hexadecimal integers skip that route
 * and are built from the integer itself.
 */
#include "core/util/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/util/Format.h"

namespace ZK::detail {
namespace {

[[noreturn]] void BadSpecifier() { throw FormatException(kFormatSpecifierMessage); }

// Works from the right so that earlier insertions don't shift later positions: 1234567 gets a
// comma at 4, then at 1. Stopping at 0 keeps 123 from starting with a comma.
void GroupThousands(std::string& integerPart) {
  for (int i = static_cast<int>(integerPart.size()) - 3; i > 0; i -= 3)
    integerPart.insert(integerPart.begin() + i, ',');
}

void AppendFixed(std::string& out, const DecimalNumber& n, int decimals, bool grouped) {
  int digPos = n.scale;
  std::size_t d = 0;
  if (digPos > 0) {
    std::string integerPart;
    do {
      const char c = n.DigitAt(d);
      // Once the digits run out, zeros fill the remaining places without moving d.
      integerPart += c != '\0' ? (++d, c) : '0';
    } while (--digPos > 0);
    if (grouped) GroupThousands(integerPart);
    out += integerPart;
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    // A negative scale means zeros between the point and the first digit. Digits 5 with scale -2
    // and 4 decimals give two zeros, then 5 and a filling 0: 0.0050. The min keeps a very small
    // value from writing more than the decimals asked for.
    if (digPos < 0) {
      const int zeroes = std::min(-digPos, decimals);
      out.append(static_cast<std::size_t>(zeroes), '0');
      decimals -= zeroes;
    }
    while (decimals-- > 0) {
      const char c = n.DigitAt(d);
      out += c != '\0' ? (++d, c) : '0';
    }
  }
}

void AppendGeneral(std::string& out, const DecimalNumber& n, int maxDigits, char expChar) {
  int digPos = n.scale;
  bool scientific = false;
  // Plain form holds from scale -3 up to maxDigits. So 0.0001 (scale -3) stays plain, while
  // 0.00001 (scale -4) becomes 1 with exponent -5.
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  std::size_t d = 0;
  if (digPos > 0) {
    do {
      const char c = n.DigitAt(d);
      out += c != '\0' ? (++d, c) : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  if (d < n.digits.size() || digPos < 0) {
    out += '.';
    while (digPos < 0) {
      out += '0';
      ++digPos;
    }
    while (d < n.digits.size()) out += n.digits[d++];
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// `maxDigits` counts the digit before the point too, so a value of 1 writes no point.
void AppendScientific(std::string& out, const DecimalNumber& n, int maxDigits, char expChar) {
  std::size_t d = 0;
  const char first = n.DigitAt(d);
  out += first != '\0' ? (++d, first) : '0';
  if (maxDigits != 1) out += '.';
  while (--maxDigits > 0) {
    const char c = n.DigitAt(d);
    out += c != '\0' ? (++d, c) : '0';
  }
  // Zero has no leading digit to derive an exponent from, so its exponent is fixed at 0.
  AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
}

// "C": the currency sign, grouped digits, brackets for a negative value.
std::string CurrencyText(DecimalNumber n, int decimals) {
  if (decimals < 0) decimals = 2;
  RoundNumber(n, n.scale + decimals);
  std::string out;
  if (n.negative) out += '(';
  out += "\xC2\xA4";
  AppendFixed(out, n, decimals, true);
  if (n.negative) out += ')';
  return out;
}

// "F", and "N" with the thousands grouped.
std::string FixedText(DecimalNumber n, int decimals, bool grouped) {
  if (decimals < 0) decimals = 2;
  // Rounding counts digits from the first one, hence the scale is added: 123.456 has scale 3, so 2
  // decimals ask for 5 digits.
  RoundNumber(n, n.scale + decimals);
  std::string out = n.negative ? "-" : "";
  AppendFixed(out, n, decimals, grouped);
  return out;
}

std::string ScientificText(DecimalNumber n, int decimals, char expChar) {
  const int digits = (decimals < 0 ? 6 : decimals) + 1;
  RoundNumber(n, digits);
  std::string out = n.negative ? "-" : "";
  AppendScientific(out, n, digits, expChar);
  return out;
}

std::string GeneralText(DecimalNumber n, int maxDigits, char expChar) {
  RoundNumber(n, maxDigits);
  std::string out = n.negative ? "-" : "";
  AppendGeneral(out, n, maxDigits, expChar);
  return out;
}

std::string PercentText(DecimalNumber n, int decimals) {
  if (decimals < 0) decimals = 2;
  // Raising the scale by 2 multiplies by 100 without touching the digits. It must come before
  // rounding, which counts decimals of the percentage: 0.1234 becomes 12.34.
  n.scale += 2;
  RoundNumber(n, n.scale + decimals);
  std::string out = n.negative ? "-" : "";
  AppendFixed(out, n, decimals, true);
  out += " %";
  return out;
}

// Standard numeric formats other than D, R and X. `maxDigits` is the
// precision given, or -1.
std::string StandardNumber(DecimalNumber n, char fmt, int maxDigits) {
  switch (fmt) {
    case 'C':
    case 'c':
      return CurrencyText(std::move(n), maxDigits);
    case 'F':
    case 'f':
    case 'N':
    case 'n':
      return FixedText(std::move(n), maxDigits, fmt == 'N' || fmt == 'n');
    case 'E':
    case 'e':
      return ScientificText(std::move(n), maxDigits, fmt == 'e' ? 'e' : 'E');
    case 'G':
    case 'g':
      return GeneralText(std::move(n), maxDigits, fmt == 'g' ? 'e' : 'E');
    case 'P':
    case 'p':
      return PercentText(std::move(n), maxDigits);
    default:
      BadSpecifier();
  }
}

// A standard format is one letter and an optional precision; returns '\0'
// for a custom format.
char ParseSpecifier(std::string_view format, int& precision) {
  precision = -1;
  if (format.empty()) return 'G';
  const char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return '\0';
  std::size_t i = 1;
  std::int64_t value = 0;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    value = value * 10 + (format[i] - '0');
    // The limit keeps the value within int for the cast below. It applies while digits are still
    // being read, so an overlong number throws even when later characters would make the format
    // custom.
    if (value > 999'999'999) BadSpecifier();
    ++i;
  }
  if (i != format.size()) return '\0';
  if (format.size() > 1) precision = static_cast<int>(value);
  return c;
}

// The precision counts digits only, not the sign: -42 with precision 5 gives -00042. A precision
// of -1 never pads.
std::string DecimalText(std::uint64_t magnitude, bool negative, int precision) {
  std::string digits = std::to_string(magnitude);
  if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

// Negative values show their two's complement in the type's width.
std::string HexText(std::uint64_t bits, int size, bool upper, int precision) {
  // With size 1, -1 is cut to its low 8 bits and shows as FF. Eight bytes need their own case,
  // since shifting a 64-bit value by 64 is undefined.
  const std::uint64_t value = size >= 8 ? bits : bits & ((std::uint64_t{1} << (size * 8)) - 1);
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
  std::string digits(buffer, result.ptr);
  if (upper)
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](char c) { return static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c); });
  if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
  return digits;
}

}  // namespace

std::string FloatingText(double value, bool single, std::string_view format) {
  // NaN and the infinities return before the format is parsed, so even a bad specifier goes
  // unnoticed for them.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  int precision = -1;
  char fmt = ParseSpecifier(format, precision);
  if (fmt == '\0') return CustomNumber(ExactNumber(value), format);
  if (fmt == 'R' || fmt == 'r') {
    fmt = fmt == 'R' ? 'G' : 'g';
    precision = -1;
  }
  if (fmt == 'G' || fmt == 'g') {
    if (precision <= 0) {
      // A float is narrowed back first so that its digits are the shortest for a float; 0.1f would
      // otherwise show the extra digits of its widened double.
      DecimalNumber n = single ? ShortestNumber(static_cast<float>(value)) : ShortestNumber(value);
      // Short values keep the plain form up to the type's usual precision.
      const int maxDigits = std::max(static_cast<int>(n.digits.size()), single ? 7 : 15);
      return StandardNumber(std::move(n), fmt, maxDigits);
    }
    return StandardNumber(ExactNumber(value), fmt, precision);
  }
  if (fmt == 'D' || fmt == 'd' || fmt == 'X' || fmt == 'x') BadSpecifier();
  return StandardNumber(ExactNumber(value), fmt, precision);
}

std::string IntegerText(std::uint64_t magnitude, bool negative, std::uint64_t bits, int size, std::string_view format) {
  int precision = -1;
  const char fmt = ParseSpecifier(format, precision);
  if (fmt == '\0') return CustomNumber(IntegerNumber(magnitude, negative), format);
  switch (fmt) {
    case 'G':
    case 'g':
    case 'R':
    case 'r':
      // R ignores its precision here, and G0 acts like G. A positive precision on G can turn
      // scientific: 12345 with G2 has scale 5, above 2, and becomes 1.2 with exponent 4.
      if (precision <= 0 || fmt == 'R' || fmt == 'r') return DecimalText(magnitude, negative, -1);
      return StandardNumber(IntegerNumber(magnitude, negative), fmt, precision);
    case 'D':
    case 'd':
      return DecimalText(magnitude, negative, precision);
    case 'X':
    case 'x':
      return HexText(bits, size, fmt == 'X', precision);
    default:
      return StandardNumber(IntegerNumber(magnitude, negative), fmt, precision);
  }
}

}  // namespace ZK::detail
