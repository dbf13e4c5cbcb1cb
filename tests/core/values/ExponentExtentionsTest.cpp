#include <gtest/gtest.h>

#include <limits>

#include "core/util/ArgumentException.h"
#include "core/values/ExponentExtentions.h"

namespace ZK {
namespace {

TEST(ExponentExtentionsTest, ShortAndLongNames) {
  const std::pair<std::uint64_t, const char*> shortNames[] = {
      {1234567, "1.23 M"},
      {123456, "123.45 K"},
      {123, "123"},
      {0, "0"},
      {1234, "1.23 K"},
      {12, "12"},
      {std::numeric_limits<std::uint64_t>::max(), "18.44 Qt"},
  };
  for (const auto& [value, text] : shortNames) EXPECT_EQ(ExponentExtentions::ToStringShortName(value), text) << value;
  EXPECT_EQ(ExponentExtentions::ToStringLongName(1234567), "1.23 Million");
  EXPECT_EQ(ExponentExtentions::ToStringAllDigits(1234567), "1234567");
  // A leading group of three without noZeroLead starts with "0.".
  EXPECT_EQ(ExponentExtentions::GetExponent(123456, true, false, 2), "0.12 M");
  EXPECT_THROW(ExponentExtentions::GetExponent(123456, true, false, -1), ArgumentOutOfRangeException);
  EXPECT_EQ(ExponentExtentions::GetExponent(123456, true, true, std::numeric_limits<std::int32_t>::max()), "123456");
}

}  // namespace
}  // namespace ZK
