#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "core/util/ArgumentException.h"
#include "core/values/Exponent.h"

namespace ZK {
namespace {

constexpr const char* kCurrencyFormat = "{0:0.000} {1}";

struct NotationCase {
  double mantissa;
  std::int32_t power;
  const char* expected;
};

TEST(ExponentTest, AaNotationOfTheKnownAmounts) {
  const NotationCase cases[] = {
      {9.9999, 4, "99.99 K"},   {1.23456, 5, "123.4 K"}, {2.147483647, 9, "2.147 B"}, {1, 15, "1 a"},
      {1.5, 2, "150"},          {1, 3, "1000"},          {1.23456789, 3, "1234."},    {5, 12, "5 T"},
      {1, 90, "1 z"},           {1, 93, "1 aa"},         {-1.5, 6, "-1.5 M"},         {0, 9, "0 B"},
      {9.87654321, 0, "9.876"}, {1, -2, "0.01"},         {1.0009, 6, "1 M"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Exponent::To_aa_Notation(c.mantissa, c.power, kCurrencyFormat), c.expected)
        << c.mantissa << " x 10^" << c.power;
}

TEST(ExponentTest, CurrencyAmountsThroughTheDigitCount) {
  // The integer currencies: count digits, divide by 10^(digits - 1), write.
  struct Amount {
    std::int64_t amount;
    const char* expected;
  };
  const Amount cases[] = {{999999999, "0.999 B"}, {999998902, "999.9 M"}, {123456, "123.4 K"}, {-123456, "-123. K"}};
  for (const auto& c : cases) {
    std::int32_t digits = Exponent::GetDigitCount(c.amount);
    EXPECT_EQ(Exponent::To_aa_Notation(Decimal(c.amount, digits - 1), digits - 1, kCurrencyFormat), c.expected)
        << c.amount;
    double mantissa = static_cast<double>(c.amount) / std::pow(10.0, digits - 1);
    EXPECT_EQ(Exponent::To_aa_Notation(mantissa, digits - 1, kCurrencyFormat), c.expected) << c.amount;
  }
}

TEST(ExponentTest, DigitCountKeepsTheSinglePrecisionRounding) {
  const std::pair<std::int64_t, std::int32_t> cases[] = {
      {1, 1},
      {9, 1},
      {10, 2},
      {99999, 5},
      {9999994, 7},
      {9999995, 8},
      {99999835, 8},
      {99999836, 9},
      {999998902, 9},
      {999998903, 10},
      {999999999, 10},
      {1000000000, 10},
      // Zero has one digit; negative amounts count their digits.
      {0, 1},
      {-1, 1},
      {-12345, 5},
      {-9999995, 8},
      {std::numeric_limits<std::int64_t>::min(), 19},
      {std::numeric_limits<std::int64_t>::max(), 19},
  };
  for (const auto& [value, digits] : cases) EXPECT_EQ(Exponent::GetDigitCount(value), digits) << value;
}

TEST(ExponentTest, EasyExponentLetters) {
  const std::pair<int, const char*> cases[] = {{0, "a"}, {25, "z"}, {26, "aa"}, {27, "ab"}, {52, "ba"}, {701, "zz"}};
  for (const auto& [i, text] : cases) EXPECT_EQ(Exponent::GetEasyExponent(i), text) << i;
  for (int refused : {702, -1, std::numeric_limits<int>::min()}) {
    try {
      Exponent::GetEasyExponent(refused);
      ADD_FAILURE() << refused << " was accepted";
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "i");
    }
  }
  // Beyond "zz" the short text cannot be written.
  EXPECT_THROW(Exponent::To_aa_Notation(1.0, 3 * (5 + 702), kCurrencyFormat), ArgumentOutOfRangeException);
}

TEST(ExponentTest, ExponentTableAndLookup) {
  const auto& table = Exponent::Exponents();
  ASSERT_EQ(table.size(), 104u);
  std::set<std::string> abbreviations;
  for (int k = 0; k < 104; ++k) {
    EXPECT_EQ(table[k].digits, 3 * k);
    if (k > 0) {
      EXPECT_FALSE(table[k].abbr.empty()) << k;
      EXPECT_FALSE(table[k].name.empty()) << k;
      abbreviations.insert(table[k].abbr);
    }
  }
  EXPECT_EQ(abbreviations.size(), 103u);
  EXPECT_EQ(table[0].abbr, "");
  EXPECT_EQ(table[1].name, "Thousand");
  EXPECT_EQ(table[63].name, "Duosexagintillio");
  EXPECT_EQ(table[103].abbr, "Ducn");
  EXPECT_EQ(table[103].name, "Duocentillion");

  EXPECT_EQ(Exponent::GetExponent(-5).digits, 0);
  EXPECT_EQ(Exponent::GetExponent(0).digits, 0);
  EXPECT_EQ(Exponent::GetExponent(4).abbr, "K");
  EXPECT_EQ(Exponent::GetExponent(308).abbr, "Uncn");
  EXPECT_EQ(Exponent::GetExponent(308).digits, 306);
  EXPECT_EQ(Exponent::GetExponent(309).abbr, ".INF");
  EXPECT_EQ(Exponent::GetExponent(309).name, "Infinity");
  EXPECT_EQ(Exponent::GetExponent(309).digits, 999);
  EXPECT_EQ(Exponent::GetExponent(std::numeric_limits<int>::max()).abbr, ".INF");
}

TEST(ExponentTest, ExponentShortForms) {
  EXPECT_EQ(Exponent::GetExponentShort(0, 5), "0");
  EXPECT_EQ(Exponent::GetExponentShort(1234, 5), "1,234");
  EXPECT_EQ(Exponent::GetExponentShort(std::int64_t{-98765}, 6), "-98,765");
  EXPECT_EQ(Exponent::GetExponentShort(1234567, 5), "   1.2 M");
  EXPECT_EQ(Exponent::GetExponentShort(std::int64_t{5000000000}, 3), "     5 B");
}

}  // namespace
}  // namespace ZK
