#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/values/BigValue.h"

namespace ZK {
namespace {

void ExpectFields(const BigValue& v, double mantissa, int exponent) {
  EXPECT_DOUBLE_EQ(v.coreValue, mantissa);
  EXPECT_EQ(v.coreExponent, exponent);
}

TEST(BigValueTest, NormalisesIntoMantissaAndThousandsExponent) {
  struct Case {
    double value;
    double mantissa;
    int exponent;
  };
  const Case cases[] = {
      {1234.5, 1.2345, 3}, {0.5, 0.5, 0}, {-5000, -5000, 0}, {999, 999, 0},
      {1000, 1, 3},        {1e9, 1, 9},   {0, 0, 0},         {2.5e-5, 2.5e-5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ExpectFields(BigValue(c.value), c.mantissa, c.exponent);
  }
  // A small mantissa with a larger exponent comes down until it is 1 or more;
  // a negative one all the way to exponent 0.
  BigValue v = BigValue::FromRaw(0, 9);
  v.SetValue(0.002);
  ExpectFields(v, 2, 6);
  v = BigValue::FromRaw(0, 6);
  v.SetValue(-2);
  ExpectFields(v, -2e6, 0);
}

TEST(BigValueTest, ArithmeticOfTheKnownValues) {
  ExpectFields(BigValue::FromRaw(500, 3) + BigValue::FromRaw(2, 6), 2.5, 6);
  ExpectFields(BigValue::FromRaw(2, 6) + BigValue::FromRaw(500, 3), 2.5, 6);
  ExpectFields(BigValue::FromRaw(500, 3) + BigValue::FromRaw(500, 3), 1, 6);
  ExpectFields(BigValue::FromRaw(1, 3) - BigValue::FromRaw(500, 0), 500, 0);
  ExpectFields(BigValue::FromRaw(2, 3) * BigValue::FromRaw(3, 6), 6, 9);
  ExpectFields(BigValue::FromRaw(6, 9) / BigValue::FromRaw(3, 6), 2, 3);
  // A zero divisor leaves the value alone.
  ExpectFields(BigValue::FromRaw(6, 9) / BigValue(0.0), 6, 9);
  // The operators work on copies.
  BigValue a = BigValue::FromRaw(5, 3);
  BigValue sum = a + BigValue(1.0);
  ExpectFields(a, 5, 3);
  ExpectFields(sum, 5.001, 3);
}

TEST(BigValueTest, ComparesAcrossExponents) {
  BigValue small = BigValue::FromRaw(999, 3);
  BigValue large = BigValue::FromRaw(1, 6);
  EXPECT_TRUE(small < large);
  EXPECT_TRUE(large > small);
  EXPECT_FALSE(small > large);
  EXPECT_TRUE(small <= large);
  EXPECT_TRUE(large >= small);
  EXPECT_EQ(small.CompareTo(large), -1);
  EXPECT_EQ(large.CompareTo(small), 1);
  EXPECT_EQ(large.CompareTo(BigValue::FromRaw(1, 6)), 0);
  EXPECT_TRUE(BigValue::Min(small, large) == small);
  EXPECT_TRUE(BigValue::Max(small, large) == large);
  // Equality is field by field: the same number written differently differs.
  EXPECT_TRUE(BigValue::FromRaw(1000, 0) != BigValue::FromRaw(1, 3));
  EXPECT_EQ(BigValue(2.0).GetHashCode(), BigValue(2.0).GetHashCode());
  EXPECT_EQ(BigValue(0.0).GetHashCode(), BigValue::FromRaw(-0.0, 0).GetHashCode());
}

TEST(BigValueTest, EveryNormalisingLoopStopsAfterOneHundredSteps) {
  BigValue inf(std::numeric_limits<double>::infinity());
  EXPECT_EQ(BigValue::SafetyCount(), 100);
  EXPECT_EQ(inf.coreExponent, 300);

  BigValue tiny = BigValue::FromRaw(0, 0);
  tiny.coreExponent = -1000;
  tiny.SetValue(1e-300);
  EXPECT_EQ(BigValue::SafetyCount(), 100);

  // An exponent gap beyond the cap: the large value still dominates.
  BigValue big = BigValue::FromRaw(1, 300) + BigValue(5.0);
  EXPECT_NEAR(big.ToDouble(), 1e300, 1e286);
}

TEST(BigValueTest, OutOfRangeConversionsSaturate) {
  constexpr auto intMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto intMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto longMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto longMin = std::numeric_limits<std::int64_t>::min();
  const double nan = std::numeric_limits<double>::quiet_NaN();

  EXPECT_EQ(BigValue::FromRaw(5, 12).ToInt(), intMax);
  EXPECT_EQ(BigValue::FromRaw(-5e12, 0).ToInt(), intMin);
  EXPECT_EQ(BigValue::FromRaw(5, 30).ToLong(), longMax);
  EXPECT_EQ(BigValue::FromRaw(-5, 30).ToLong(), longMin);
  EXPECT_EQ(BigValue::FromRaw(nan, 0).ToInt(), 0);
  EXPECT_EQ(BigValue::FromRaw(nan, 0).ToLong(), 0);
  EXPECT_EQ(BigValue::FromRaw(-123.9, 0).ToInt(), -123);
  EXPECT_EQ(BigValue::FromRaw(1.5, 9).ToLong(), 1500000000);

  ExpectFields(BigValue::FromRaw(-1e20, 0).Ceiled(), static_cast<double>(intMin), 0);
  EXPECT_TRUE(BigValue::FromRaw(1e20, 0).Floored() == BigValue(static_cast<double>(intMax)));
  ExpectFields(BigValue::FromRaw(nan, 0).Floored(), 0, 0);
  ExpectFields(BigValue::FromRaw(2.25, 0).Ceiled(), 3, 0);
  ExpectFields(BigValue::FromRaw(-2.25, 0).Floored(), -3, 0);
  // Other exponents are left alone.
  ExpectFields(BigValue::FromRaw(2.25, 3).Ceiled(), 2.25, 3);
  BigValue v = BigValue::FromRaw(7.5, 0);
  v.Floor();
  ExpectFields(v, 7, 0);

  // Exponent sums beyond int32 saturate at the largest multiple of three.
  BigValue huge = BigValue::MaxValue() * BigValue::MaxValue();
  EXPECT_EQ(huge.coreExponent % 3, 0);
  EXPECT_GT(huge.coreExponent, 2147483000);
}

TEST(BigValueTest, PowLerpAndInverseLerp) {
  ExpectFields(BigValue::Pow(BigValue(2.0), 10), 1.024, 3);
  ExpectFields(BigValue::Pow(BigValue(2.0), 0), 1, 0);
  ExpectFields(BigValue::Pow(BigValue(2.0), -1), 0.5, 0);
  ExpectFields(BigValue::Pow(BigValue::FromRaw(1, 3), 3), 1, 9);

  BigValue a(10.0), b(20.0);
  ExpectFields(BigValue::Lerp(a, b, -1), 10, 0);
  ExpectFields(BigValue::Lerp(a, b, 2), 20, 0);
  ExpectFields(BigValue::Lerp(a, b, 0.5f), 15, 0);
  EXPECT_FLOAT_EQ(BigValue::InverseLerp(a, b, BigValue(15.0)), 0.5f);
  EXPECT_FLOAT_EQ(BigValue::FromRaw(1.5, 3).ToFloat(), 1500.0f);
}

TEST(BigValueTest, ValueTexts) {
  EXPECT_EQ(BigValue::FromRaw(1.5, 6).GetValueStringFormat(0, "F2"), "1.50M");
  EXPECT_EQ(BigValue::FromRaw(1.999, 6).ValueString(), "1.99M");
  EXPECT_EQ(BigValue::FromRaw(1.5, 3).ValueStringNonTruncated(6), "1,500");
  EXPECT_EQ(BigValue::FromRaw(999, 0).ValueString(), "999");
  EXPECT_EQ(BigValue::FromRaw(12.5, 0).ValueStringDecimal(), "12.50");
  EXPECT_EQ(BigValue::FromRaw(123.45, 0).ValueStringDecimal(), "123");
  BigValue v = BigValue::FromRaw(2.147483647, 9);
  EXPECT_EQ(v.GetSimpleExponent(), "2.147 B");
  EXPECT_EQ(BigValue::FromRaw(1, 309).ValueString(), "1.00.INF");
}

}  // namespace
}  // namespace ZK
