#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core/util/ArgumentException.h"
#include "core/values/Decimal.h"

namespace ZK {
namespace {

TEST(DecimalTest, ConvertsDoublesAtFifteenDigitsSoProductsAreExact) {
  EXPECT_EQ((Decimal::FromDouble(9.9999) * Decimal(10)).ToString(), "99.999");
  EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
  EXPECT_EQ(Decimal::FromDouble(2.147483647).ToString(9), "2.147483647");
  EXPECT_EQ(Decimal::FromDouble(-1234.5).ToString(), "-1234.5");
  EXPECT_EQ(Decimal::FromDouble(1e20).ToString(), "100000000000000000000");
  EXPECT_EQ(Decimal::FromFloat(0.01f).ToString(), "0.01");
  EXPECT_EQ(Decimal::FromDouble(1e-30).ToString(), "0");
}

TEST(DecimalTest, TruncatesAndWritesLikeTheFourDecimalFormat) {
  Decimal x = Decimal::FromDouble(123.456789);
  EXPECT_EQ((x * Decimal(1000)).Truncate().ShiftRight(3).ToString(), "123.456");
  EXPECT_EQ(Decimal::FromDouble(-0.00004).ToString(), "0");
  EXPECT_EQ(Decimal(12345, 5).ToString(), "0.1235");  // a half rounds away from zero
  EXPECT_EQ(Decimal(-12345, 5).ToString(), "-0.1235");
  EXPECT_EQ(Decimal(1000, 3).ToString(), "1");
  EXPECT_EQ(Decimal(-7, 0).Truncate().ToString(), "-7");
}

TEST(DecimalTest, RefusesWhatItCannotHold) {
  EXPECT_THROW(Decimal::FromDouble(1e29), std::overflow_error);
  EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), std::overflow_error);
  EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
  EXPECT_THROW(Decimal::FromDouble(7e28) * Decimal(10), std::overflow_error);
  EXPECT_THROW(Decimal(1, 29), ArgumentOutOfRangeException);
  // Digits beyond 28 decimals round away instead of overflowing.
  EXPECT_EQ((Decimal(1, 20) * Decimal(1, 20)).ToString(), "0");
}

}  // namespace
}  // namespace ZK
