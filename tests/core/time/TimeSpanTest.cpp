/*
 * Pins how TimeSpan turns numbers and text into ticks and back, and which exception each kind of
 * bad input raises. Rounding, components, arithmetic and text forms are checked in turn, each
 * against fixed values. Out-of-range results throw std::overflow_error, NaN input and zero divided
 * by zero throw std::invalid_argument, and malformed text or format strings throw FormatException.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/time/TimeSpan.h"
#include "core/util/Format.h"

namespace ZK {
namespace {

TEST(TimeSpanTest, FromFloatingPointRoundsToTheMillisecond) {
  struct Row {
    TimeSpan value;
    std::int64_t ticks;
  };
  // A half millisecond rounds away from zero: 0.0005 s is 0.5 ms and becomes 1 ms, or 10'000
  // ticks, and -0.0005 s becomes -10'000. The value 0.49999999999999994 is the largest double
  // below 0.5; adding 0.5 and truncating would wrongly give 1, because that sum rounds up to 1.0.
  const Row rows[] = {
      {TimeSpan::FromSeconds(1.5), 15'000'000},
      {TimeSpan::FromSeconds(0.0004), 0},
      {TimeSpan::FromSeconds(0.0005), 10'000},
      {TimeSpan::FromSeconds(-0.0005), -10'000},
      {TimeSpan::FromMilliseconds(2.5), 30'000},
      {TimeSpan::FromMilliseconds(-2.5), -30'000},
      {TimeSpan::FromMilliseconds(0.49999999999999994), 0},
      {TimeSpan::FromMinutes(1.5), 900'000'000},
      {TimeSpan::FromHours(0.25), 9'000'000'000},
      {TimeSpan::FromDays(1), TimeSpan::TicksPerDay},
  };
  for (const Row& r : rows) EXPECT_EQ(r.ticks, r.value.Ticks());
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
  EXPECT_THROW(TimeSpan::FromDays(1e10), std::overflow_error);
  EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::overflow_error);
}

TEST(TimeSpanTest, ComponentsAndTotals) {
  // One day, 2 h, 3 min and 4.5 s: 86400 + 7200 + 180 + 4.5 = 93784.5 seconds in total. Negating
  // the span turns the sign of every component read below, not just the days.
  const TimeSpan span(1, 2, 3, 4, 500);
  EXPECT_EQ(1, span.Days());
  EXPECT_EQ(2, span.Hours());
  EXPECT_EQ(3, span.Minutes());
  EXPECT_EQ(4, span.Seconds());
  EXPECT_EQ(500, span.Milliseconds());
  EXPECT_DOUBLE_EQ(26.0 + 3.0 / 60 + 4.5 / 3600, span.TotalHours());
  EXPECT_DOUBLE_EQ(93784.5, span.TotalSeconds());
  const TimeSpan negative = -span;
  EXPECT_EQ(-1, negative.Days());
  EXPECT_EQ(-2, negative.Hours());
  EXPECT_EQ(-500, negative.Milliseconds());
  EXPECT_EQ(span, negative.Duration());
  EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan::FromMinutes(90));
}

TEST(TimeSpanTest, OverflowIsAnError) {
  EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
  // The most negative tick count has no positive counterpart in 64 bits, so both negation and
  // Duration() must refuse it.
  EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue.Duration(), std::overflow_error);
  EXPECT_THROW(TimeSpan::MaxValue * 2.0, std::overflow_error);
  EXPECT_THROW(TimeSpan(1) / 0.0, std::overflow_error);
  EXPECT_THROW(TimeSpan(0) / 0.0, std::invalid_argument);
  EXPECT_THROW(TimeSpan(std::numeric_limits<std::int32_t>::max(), 0, 0, 0, 0), std::overflow_error);
  EXPECT_EQ(TimeSpan(15), TimeSpan(10) * 1.5);
  EXPECT_DOUBLE_EQ(2.5, TimeSpan(25) / TimeSpan(10));
}

TEST(TimeSpanTest, TextFormsAndParsing) {
  const TimeSpan span(1, 2, 3, 4, 250);
  EXPECT_EQ("1.02:03:04.2500000", span.ToString());
  EXPECT_EQ("00:00:00", TimeSpan::Zero.ToString());
  EXPECT_EQ("-00:01:30", TimeSpan::FromSeconds(-90).ToString());
  EXPECT_EQ("1:02:03:04.2500000", span.ToString("G"));
  EXPECT_EQ("2:03:04", TimeSpan(2, 3, 4).ToString("g"));
  EXPECT_EQ("-10675199.02:48:05.4775808", TimeSpan::MinValue.ToString());
  EXPECT_EQ("04.25", span.ToString("ss\\.FF"));
  // Only the first two characters are compared, so this line doesn't fix what follows the seconds
  // when the fraction is zero.
  EXPECT_EQ("04", TimeSpan(0, 0, 4).ToString("ss\\.FF").substr(0, 2));
  EXPECT_EQ("001 'x'", span.ToString("ddd\\ \"'x'\""));
  EXPECT_THROW(span.ToString("d hh"), FormatException);  // literals must be escaped
  EXPECT_THROW(span.ToString("hhh"), FormatException);
  EXPECT_THROW(span.ToString("x"), FormatException);
  EXPECT_THROW(span.ToString("%"), FormatException);

  // MaxValue makes the parser reach the upper end of the range without overflowing on the way.
  for (const TimeSpan& value : {span, -span, TimeSpan::Zero, TimeSpan(1), TimeSpan::MaxValue}) {
    EXPECT_EQ(value, TimeSpan::Parse(value.ToString())) << value.ToString();
    EXPECT_EQ(value, TimeSpan::Parse(value.ToString("G"))) << value.ToString("G");
  }
  EXPECT_EQ(TimeSpan::FromDays(3), TimeSpan::Parse("3"));
  EXPECT_EQ(TimeSpan(1, 30, 0), TimeSpan::Parse(" 01:30 "));
  // Starts at 7, so the check after the loop can show that a failed TryParse leaves its output
  // alone.
  TimeSpan result(7);
  for (const char* bad : {"", "1:", "1.2", "a:b", "1:00.5", "1:2:3:4:5", "01:30x"}) {
    EXPECT_FALSE(TimeSpan::TryParse(bad, result)) << bad;
    EXPECT_THROW(TimeSpan::Parse(bad), FormatException) << bad;
  }
  EXPECT_EQ(TimeSpan(7), result);
  // The text is well formed but 24 is no valid hour, so this is an overflow and not a
  // FormatException.
  EXPECT_THROW(TimeSpan::Parse("24:00"), std::overflow_error);
}

}  // namespace
}  // namespace ZK
