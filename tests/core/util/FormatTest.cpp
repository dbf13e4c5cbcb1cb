/*
 * Compares text produced by the formatter with exact expected strings. The table-driven tests
 * build a list of Case rows, which runs the Format calls, and then hand it to ExpectAll for
 * comparison. Bad input takes another path: the call is made inside a try block and the exception
 * message is compared. The last test goes through FormatValue, which formats one value from a bare
 * specifier.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/util/Format.h"

namespace ZK {
namespace {

// Both strings are finished before the row exists, so an exception from one Format call ends the
// test while its table is being built, before ExpectAll has compared anything.
struct Case {
  std::string expected;
  std::string actual;
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports all wrong rows. The printed
// index is zero-based within the table and shifts when a row is inserted above.
void ExpectAll(const std::vector<Case>& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].expected, cases[i].actual) << "case " << i;
  }
}

struct Named {
  std::string ToString() const { return "named"; }
};

// In {{{0}}} the outer pairs become literal braces and the middle is an ordinary item, giving {1}.
// Alignment is a minimum width: positive pads on the left, negative on the right, and 3.14 in a
// width of 2 stays whole.
TEST(FormatTest, CompositeItemsAlignmentAndBraces) {
  // The currency literal is split in two because a hex escape takes in every hex digit after it,
  // so the 1 of 1.00 would become part of \xA4. Width counts characters, not bytes: two spaces,
  // one two-byte sign and four characters of 1.00 make 7.
  ExpectAll({
      {"5", Format("{0}", 5)},
      {"a 2 a", Format("{0} {1} {0}", "a", 2)},
      {"{0}", Format("{{0}}", 1)},
      {"{1}", Format("{{{0}}}", 1)},
      {"no items", Format("no items")},
      {"   42", Format("{0,5}", 42)},
      {"42   |", Format("{0,-5}|", 42)},
      {" 3.14", Format("{0,5:F2}", 3.14159)},
      {"3.14", Format("{0,2:F2}", 3.14159)},
      {"[ x]", Format("[{0, 2}]", "x")},
      {"2.5", Format("{1:0.##}", 0, 2.5)},
      {"True False", Format("{0} {1}", true, false)},
      {"[]", Format("[{0}]", nullptr)},
      {"named c", Format("{0} {1}", Named{}, 'c')},
      {"Utc", Format("{0}", DateTimeKind::Utc)},
      {"  \xC2\xA4"
       "1.00",
       Format("{0,7:C}", 1)},
  });
}

// Exact halves round away from zero, so F0 turns 2.5 into 3 and -2.5 into -3. A negative value
// that rounds to zero loses its sign, as -0.001 does with F2. D pads the digits without counting
// the sign, hence -007.
TEST(FormatTest, StandardNumericFormats) {
  // X prints a negative number in the width of its argument type: -1 is FF as int8_t, eight digits
  // as int and sixteen as int64_t. Widening the argument before formatting would break these rows.
  ExpectAll({
      {"1,234,568", Format("{0:N0}", 1234567.5)},
      {"1,234.50", Format("{0:N2}", 1234.5)},
      {"1,234.50", Format("{0:N}", 1234.5)},
      {"-1,234", Format("{0:N0}", -1234)},
      {"999", Format("{0:N0}", 999)},
      {"-9,223,372,036,854,775,808", Format("{0:N0}", std::numeric_limits<std::int64_t>::min())},
      {"3.14", Format("{0:F2}", 3.14159)},
      {"3", Format("{0:F0}", 2.5)},
      {"-3", Format("{0:F0}", -2.5)},
      {"1", Format("{0:F0}", 0.5)},
      {"2.67", Format("{0:F2}", 2.675)},  // the double is just below the half
      {"0.1", Format("{0:F1}", 0.05)},    // and this one just above
      {"0.00", Format("{0:F2}", -0.001)},
      {"12.00", Format("{0:F}", 12)},
      {"007", Format("{0:D3}", 7)},
      {"-007", Format("{0:D3}", -7)},
      {"12345", Format("{0:D3}", 12345)},
      {"FF", Format("{0:X}", 255)},
      {"00ff", Format("{0:x4}", 255)},
      {"FFFFFFFF", Format("{0:X}", -1)},
      {"FF", Format("{0:X}", std::int8_t{-1})},
      {"FFFFFFFFFFFFFFFF", Format("{0:X}", std::int64_t{-1})},
      {"12.50 %", Format("{0:P}", 0.125)},
      {"50 %", Format("{0:P0}", 0.5)},
      {"-5.0 %", Format("{0:P1}", -0.05)},
      {"1.23E+004", Format("{0:E2}", 12345.0)},
      {"1.234500e+003", Format("{0:e}", 1234.5)},
      {"1.23E+04", Format("{0:G3}", 12345)},
      {"12345", Format("{0:G}", 12345)},
      {"0.1", Format("{0:R}", 0.1)},
  });
}

TEST(FormatTest, DefaultTextOfFloatingPointIsShortestRoundTrip) {
  // 1e7f and 16777216.0f both have eight integer digits, but only the first gets an exponent; the
  // second needs all eight digits and is written out. Infinity ignores the F2 specifier.
  ExpectAll({
      {"0.1", Format("{0}", 0.1f)},
      {"0.3", Format("{0}", 0.3f)},
      {"0.30000000000000004", Format("{0}", 0.1 + 0.2)},
      {"0.3333333333333333", Format("{0}", 1.0 / 3.0)},
      {"123456", Format("{0}", 123456.0)},
      {"1E+15", Format("{0}", 1e15)},
      {"100000000000000", Format("{0}", 1e14)},
      {"1E-05", Format("{0}", 0.00001)},
      {"0.0001", Format("{0}", 0.0001)},
      {"16777216", Format("{0}", 16777216.0f)},
      {"1E+07", Format("{0}", 1e7f)},
      {"-2.5", Format("{0}", -2.5f)},
      {"0", Format("{0}", 0.0)},
      {"NaN", Format("{0}", std::numeric_limits<double>::quiet_NaN())},
      {"-Infinity", Format("{0:F2}", -std::numeric_limits<float>::infinity())},
      {"18446744073709551615", Format("{0}", std::numeric_limits<std::uint64_t>::max())},
      {"-9223372036854775808", Format("{0}", std::numeric_limits<std::int64_t>::min())},
  });
}

// A 0 forces a digit and # leaves out an insignificant one, so zero under #,# gives empty text.
// Commas at the end of the digits scale by a thousand each: 1234567 with one becomes 1234.567 and
// prints as 1,235K, with two it prints as 1.
TEST(FormatTest, CustomNumericFormats) {
  // With sections the sign is left to the format: -5 takes the second one and prints (5). The
  // zeros after E set the minimum exponent digits, so 12345 gives E+04 or E4.
  ExpectAll({
      {"07", Format("{0:00}", 7)},
      {"123", Format("{0:00}", 123)},
      {"08", Format("{0:00}", 7.5)},
      {"1,234,567", Format("{0:#,#}", 1234567)},
      {"", Format("{0:#,#}", 0)},
      {"1,234.50", Format("{0:#,0.00}", 1234.5)},
      {"0.00", Format("{0:#,0.00}", 0.001)},
      {"1", Format("{0:0.##}", 1.005)},  // the double sits below 1.005
      {"2", Format("{0:0.##}", 2.0)},
      {"0.13", Format("{0:0.##}", 0.125)},
      {"0.5", Format("{0:0.##}", 0.5f)},
      {"0.50", Format("{0:0.00}", 0.5)},
      {".5", Format("{0:#.##}", 0.5)},
      {"-1.50", Format("{0:0.00}", -1.5)},
      {"-0.5", Format("{0:0.0}", -0.5)},
      {"0.0", Format("{0:0.0}", -0.04)},
      {"0042", Format("{0:0000}", 42)},
      {"25%", Format("{0:0%}", 0.25)},
      {"1.2E+04", Format("{0:0.0E+00}", 12345.0)},
      {"1.2E4", Format("{0:0.0E0}", 12345.0)},
      {"1,235K", Format("{0:#,##0,K}", 1234567)},
      {"(5)", Format("{0:0;(0);zero}", -5)},
      {"zero", Format("{0:0;(0);zero}", 0)},
      {"5", Format("{0:0;(0);zero}", 5)},
      {"#5", Format("{0:'#'0}", 5)},
      {"x5", Format("{0:\\x0}", 5)},
      {"100000000000000000000.00", Format("{0:0.00}", 1e20)},
      {"1,000,000", Format("{0:#,0}", 1e6f)},
      {"1,234.57", Format("{0:#,##0.00}", 1234.5678)},
      {"-1,234", Format("{0:#,##0}", -1234)},
      {"1", Format("{0:#,##0,,}", 1234567)},
      {"12,345", Format("{0:0,0}", 12345)},
      {"0", Format("{0:0.##}", 0)},
      {"1", Format("{0:#}", 0.5)},
      {"3", Format("{0:0}", 2.5)},
      {"1E-3", Format("{0:0.###E+0}", 0.001)},
  });
}

TEST(FormatTest, DateAndDurationItems) {
  // The Utc kind is what puts the Z at the end of the o format, and 250 milliseconds fill its
  // seven decimals as 2500000.
  const DateTime when(2024, 3, 5, 7, 8, 9, 250, DateTimeKind::Utc);
  // One day, 2:03:04 and 250 milliseconds. Custom specifiers print components, not totals, so
  // hh:mm:ss drops the day. The % in %d makes a lone letter a custom specifier instead of a
  // standard one.
  const TimeSpan span(1, 2, 3, 4, 250);
  ExpectAll({
      {"07:08", Format("{0:HH:mm}", when)},
      {"05", Format("{0:dd}", when)},
      {"2024-03-05", Format("{0:yyyy-MM-dd}", when)},
      {"Tue, Mar 5", Format("{0:ddd, MMM d}", when)},
      {"7:08 AM", Format("{0:h:mm tt}", when)},
      {"03/05/2024 07:08:09", Format("{0}", when)},
      {"2024-03-05T07:08:09.2500000Z", Format("{0:o}", when)},
      {"1.02:03:04.2500000", Format("{0}", span)},
      {"03:04", Format("{0:mm\\:ss}", span)},
      {"02:03:04", Format("{0:hh\\:mm\\:ss}", span)},
      {"1d 02h", Format("{0:%d}d {0:hh}h", span)},
      {"1:2:03:04.25", Format("{0:g}", span)},
      {"-00:00:01.5000000", Format("{0:c}", -TimeSpan::FromSeconds(1.5))},
  });
}

TEST(FormatTest, FailuresThrowWithThePlatformMessages) {
  struct Bad {
    std::string format;
    const char* message;
  };
  // Each format is run with a single argument, so {1} is well formed but out of range, while {0:K}
  // parses and then fails on the specifier.
  const std::vector<Bad> cases = {
      {"{1}", kFormatIndexMessage},       {"{0", kFormatErrorMessage},    {"{0,", kFormatErrorMessage},
      {"{0:F2", kFormatErrorMessage},     {"}", kFormatErrorMessage},     {"{a}", kFormatErrorMessage},
      {"{-1}", kFormatErrorMessage},      {"{0,x}", kFormatErrorMessage}, {"{0:F{1}}", kFormatErrorMessage},
      {"{0:K}", kFormatSpecifierMessage},
  };
  for (const Bad& c : cases) {
    try {
      Format(c.format, 1);
      // Reached only if Format returns. An exception of another type is not caught here and ends
      // the whole test.
      ADD_FAILURE() << c.format << " did not throw";
    } catch (const FormatException& e) {
      EXPECT_STREQ(c.message, e.what()) << c.format;
    }
  }
  // D and X accept integers only; the same letters work on ints in the standard format table.
  EXPECT_THROW(Format("{0:D}", 1.5), FormatException);
  EXPECT_THROW(Format("{0:X}", 1.5f), FormatException);
  EXPECT_THROW(Format("{0:hh:mm}", TimeSpan(1, 2, 3)), FormatException);  // ':' must be escaped
  EXPECT_THROW(Format("{0:Q}", DateTime(2024, 1, 1)), FormatException);
}

TEST(FormatTest, FormatValueAndCopiedArgumentsKeepTheirText) {
  EXPECT_EQ("1,000", FormatValue(1000, "N0"));
  EXPECT_EQ("1000", FormatValue(1000));
  // The Named temporary is gone after this statement, so neither the argument nor its copy may
  // depend on it when the text is made.
  const FormatArg original(Named{});
  const FormatArg copy = original;
  EXPECT_EQ("named", FormatValue(copy));
}

}  // namespace
}  // namespace ZK
