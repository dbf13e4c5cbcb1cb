#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/values/Decimal.h"

namespace ZK {

// Names of the powers of one thousand and the short amount texts built on
// them ("123.4 K", "1 a").
class Exponent {
 public:
  struct ExponentName {
    std::int32_t digits = 0;  // the power of ten
    std::string abbr;
    std::string name;
  };

  static constexpr std::int32_t ExponentMax = 309;
  static constexpr int ExponentCount = 104;

  // Entry k has digits 3k; entry 0 is (0, "", "").
  static const std::array<ExponentName, ExponentCount>& Exponents();
  static const ExponentName& Infinity();

  // Decimal digits of the amount's magnitude, counted in single precision
  // as the currencies always have: just below a power of ten the count
  // rounds up (9,999,995 gives 8). Zero has one digit.
  static std::int32_t GetDigitCount(std::int64_t value);

  // mantissa x 10^power as a short text. Below power 4 the plain number
  // (at most five characters, format not applied); otherwise the number
  // within its power of one thousand, truncated to three decimals and cut
  // to five characters, and its suffix (K, M, B, T, then a..z, aa..zz),
  // filled into `format` as {0} and {1}. Always the invariant culture.
  static std::string To_aa_Notation(const Decimal& mantissa, std::int32_t power, const std::string& format);
  static std::string To_aa_Notation(double mantissa, std::int32_t power, const std::string& format);

  // exponent < 1: entry 0; below 309: entry exponent / 3; else Infinity.
  static const ExponentName& GetExponent(std::int32_t exponent);

  // 0..25: one letter; 26..701: two letters (26 aa, 701 zz); any other
  // value throws ArgumentOutOfRangeException.
  static std::string GetEasyExponent(std::int32_t i);
  static char GetBase26Letter(std::int32_t i) { return static_cast<char>('a' + i); }

  // Compact texts with the table's abbreviations: 0 is "0", amounts with
  // fewer digits than simpleBelowXdigits are grouped ("12,345"), others go
  // through the float form with "{0,6:#.#} {1}".
  static std::string GetExponentShort(std::int32_t value, std::int32_t simpleBelowXdigits);
  static std::string GetExponentShort(std::int64_t value, std::int32_t simpleBelowXdigits);
  // value x 10^exponent scaled into its power of one thousand; the format
  // gets that number as {0} and the abbreviation as {1}.
  static std::string GetExponentShort(float value, std::int32_t exponent, const std::string& format);
};

}  // namespace ZK
