/*
 * Fixes the behaviour of DateTime: tick counts, calendar parts, arithmetic, the 64-bit binary
 * form, text formats and Unix time. Comparisons ignore the kind, so tests that care about it check
 * Kind separately from the value. Tests whose results depend on local time set a POSIX zone
 * through ScopedTimeZone, which changes the TZ variable for the whole process until the object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/time/DateTime.h"
#include "core/util/Format.h"

namespace ZK {
namespace {

// Puts the process in a fixed POSIX zone (no zone files needed) and restores
// the previous one.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // Copied before setenv runs, which may invalidate the pointer that getenv returned.
    if (const char* previous = std::getenv("TZ")) previous_ = previous;
    setenv("TZ", zone, 1);
    // Makes the C library take up the new TZ value; changing the variable alone does not guarantee
    // that.
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty when TZ was not set, so the destructor removes the variable again instead of leaving an
  // empty one.
  std::optional<std::string> previous_;
};

TEST(DateTimeTest, TicksCountFromTheFirstDay) {
  // 693,595 days lie between 1 January of year 1 and 1900, each of 864,000,000,000 ticks of 100
  // ns.
  EXPECT_EQ(599'266'080'000'000'000, DateTime(1900, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks());
  EXPECT_EQ(DateTime::UnixEpochTicks, DateTime(1970, 1, 1).Ticks());
  EXPECT_EQ(0, DateTime(1, 1, 1).Ticks());
  // A millisecond has 10,000 ticks, so 9,999 more after .999 reach the last tick of the range.
  EXPECT_EQ(DateTime::MaxTicks, DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9'999).Ticks());
  EXPECT_EQ(DateTime::MaxTicks, DateTime::MaxValue.Ticks());
}

TEST(DateTimeTest, PartsOfADate) {
  struct Row {
    DateTime value;
    int year, month, day, dayOfYear;
    DayOfWeek dayOfWeek;
  };
  // The rows cover the leap year rules: 2000 is a leap year because 400 divides it, 1900 is not
  // and ends on day 365, and 2024 ends on day 366. 29 February is day 31 + 29 = 60.
  const Row rows[] = {
      {DateTime(1, 1, 1), 1, 1, 1, 1, DayOfWeek::Monday},
      {DateTime(2000, 2, 29), 2000, 2, 29, 60, DayOfWeek::Tuesday},
      {DateTime(1900, 12, 31), 1900, 12, 31, 365, DayOfWeek::Monday},
      {DateTime(2024, 12, 31), 2024, 12, 31, 366, DayOfWeek::Tuesday},
      {DateTime(9999, 12, 31), 9999, 12, 31, 365, DayOfWeek::Friday},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.year, r.value.Year());
    EXPECT_EQ(r.month, r.value.Month());
    EXPECT_EQ(r.day, r.value.Day());
    EXPECT_EQ(r.dayOfYear, r.value.DayOfYear());
    EXPECT_EQ(r.dayOfWeek, r.value.DayOfWeek()) << r.value.ToString("o");
  }
  const DateTime t(2024, 3, 5, 7, 8, 9, 250, DateTimeKind::Local);
  EXPECT_EQ(7, t.Hour());
  EXPECT_EQ(8, t.Minute());
  EXPECT_EQ(9, t.Second());
  EXPECT_EQ(250, t.Millisecond());
  EXPECT_EQ(DateTime(2024, 3, 5), t.Date());
  // Checked on its own, because the comparison above would pass with any kind.
  EXPECT_EQ(DateTimeKind::Local, t.Date().Kind());
  EXPECT_EQ(TimeSpan(0, 7, 8, 9, 250), t.TimeOfDay());
}

TEST(DateTimeTest, InvalidDatesAndRangesAreErrors) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), std::out_of_range);
  // Taking away a hugely negative span moves forwards, past the end of the range.
  EXPECT_THROW(DateTime::MinValue - TimeSpan::MinValue, std::out_of_range);
  // Such a number of days fits no 64-bit integer, and converting it to one is undefined in C++, so
  // the range has to be checked on the floating-point value.
  EXPECT_THROW(DateTime::MinValue.AddDays(1e300), std::out_of_range);
}

TEST(DateTimeTest, AClampedAddStopsAtTheEndsOfTheRange) {
  const DateTime start(2024, 1, 31, 12, 0, 0, DateTimeKind::Utc);
  // The span of 9e18 ticks added to about 6.4e17 for 2024 exceeds the largest signed 64-bit value,
  // about 9.22e18, so clamping must not rely on first forming the plain sum.
  const struct {
    const char* name;
    DateTime from;
    TimeSpan span;
    DateTime expected;
  } cases[] = {
      {"within the range", start, TimeSpan::FromDays(1), start.AddDays(1)},
      {"far past the end", start, TimeSpan(9'000'000'000'000'000'000), DateTime::MaxValue},
      {"the longest span", DateTime::MaxValue, TimeSpan::MaxValue, DateTime::MaxValue},
      {"far before the start", start, TimeSpan::MinValue, DateTime::MinValue},
      {"one tick past the start", DateTime::MinValue, TimeSpan(-1), DateTime::MinValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.from.AddClamped(c.span), c.expected);
    // The kind comes from the starting value even when the result is clamped to an end of the
    // range.
    EXPECT_EQ(c.from.AddClamped(c.span).Kind(), c.from.Kind());
  }
}

TEST(DateTimeTest, ArithmeticAndComparisons) {
  const DateTime start(2024, 1, 31, 12, 0, 0, DateTimeKind::Utc);
  // A day that the target month lacks becomes its last day: 31 January gives 29 February in 2024,
  // and the line below gives 28 February in 2023.
  EXPECT_EQ(DateTime(2024, 2, 29, 12, 0, 0), start.AddMonths(1));
  EXPECT_EQ(DateTime(2023, 2, 28, 12, 0, 0), start.AddMonths(-11));
  EXPECT_EQ(DateTime(2025, 1, 31, 12, 0, 0), start.AddYears(1));
  EXPECT_EQ(DateTimeKind::Utc, start.AddMonths(1).Kind());
  EXPECT_EQ(DateTime(2024, 2, 1, 0, 0, 0), start.AddHours(12));
  EXPECT_EQ(DateTime(2024, 1, 30, 12, 0, 0), start.AddDays(-1));
  // Fractions of a millisecond round to the nearest one, halves away from zero.
  EXPECT_EQ(start.Ticks() + 2 * TimeSpan::TicksPerMillisecond, start.AddMilliseconds(1.5).Ticks());
  EXPECT_EQ(start.Ticks() - 2 * TimeSpan::TicksPerMillisecond, start.AddMilliseconds(-1.5).Ticks());
  EXPECT_EQ(TimeSpan::FromHours(36), DateTime(2024, 2, 2) - DateTime(2024, 1, 31, 12, 0, 0));
  EXPECT_EQ(start, start + TimeSpan::FromDays(1) - TimeSpan::FromDays(1));
  // Kinds do not take part in comparisons.
  EXPECT_EQ(DateTime::SpecifyKind(start, DateTimeKind::Local), start);
  EXPECT_LT(start, start.AddTicks(1));
  EXPECT_EQ(1, start.AddTicks(1).CompareTo(start));
}

TEST(DateTimeTest, BinaryFormCarriesTheKindInTheTopBits) {
  const DateTime utc(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc);
  // The kind sits above the ticks: UTC sets bit 62, while a value without a kind is stored as its
  // bare ticks.
  EXPECT_EQ(utc.Ticks() | (std::int64_t{1} << 62), utc.ToBinary());
  const DateTime plain(2024, 5, 6, 7, 8, 9);
  EXPECT_EQ(plain.Ticks(), plain.ToBinary());
  for (const DateTime& value : {utc, plain, DateTime::MinValue, DateTime::MaxValue}) {
    const DateTime back = DateTime::FromBinary(value.ToBinary());
    EXPECT_EQ(value.Ticks(), back.Ticks());
    EXPECT_EQ(value.Kind(), back.Kind());
  }
  // One tick too many still fits below bit 62, so it reads as a value without a kind and fails on
  // its range. The error is invalid_argument here, not the out_of_range of the constructors.
  EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), std::invalid_argument);
}

TEST(DateTimeTest, LocalTimeFollowsTheSystemZone) {
  ScopedTimeZone zone("XYZ-3");  // three hours east of UTC
  const DateTime utc(2024, 5, 6, 22, 0, 0, DateTimeKind::Utc);
  const DateTime local = utc.ToLocalTime();
  EXPECT_EQ(DateTimeKind::Local, local.Kind());
  EXPECT_EQ(DateTime(2024, 5, 7, 1, 0, 0), local);
  EXPECT_EQ(utc, local.ToUniversalTime());
  EXPECT_EQ(DateTimeKind::Utc, local.ToUniversalTime().Kind());
  EXPECT_EQ(TimeSpan::FromHours(3), DateTime::LocalUtcOffset(utc));

  // The local binary form holds the instant, so it reads back in any zone.
  const std::int64_t binary = local.ToBinary();
  // The ticks are those of the UTC instant, not of the local clock. Kind 2 shifted by 62 lands on
  // the sign bit, so this binary form is negative.
  EXPECT_EQ(static_cast<std::int64_t>(static_cast<std::uint64_t>(utc.Ticks()) | (std::uint64_t{2} << 62)), binary);
  EXPECT_EQ(local, DateTime::FromBinary(binary));
  {
    // The inner zone ends with this block, and its destructor puts XYZ-3 back for the checks
    // below. 22:00 UTC is 17:00 on the same day five hours to the west.
    ScopedTimeZone west("ABC+5");
    const DateTime moved = DateTime::FromBinary(binary);
    EXPECT_EQ(DateTimeKind::Local, moved.Kind());
    EXPECT_EQ(DateTime(2024, 5, 6, 17, 0, 0), moved);
  }

  // Near the first day the UTC instant lies before it and is stored wrapped.
  const DateTime early = DateTime(1, 1, 1, 1, 0, 0, DateTimeKind::Local);
  // 01:00 on the first day, less three hours, is two hours before tick 0, a negative count that
  // must survive sharing its word with the kind bits.
  EXPECT_EQ(early, DateTime::FromBinary(early.ToBinary()));
  EXPECT_EQ(DateTime::MaxValue, DateTime::MaxValue.ToLocalTime());  // clamped
}

TEST(DateTimeTest, RoundTripText) {
  ScopedTimeZone zone("XYZ-3");
  const DateTime utc(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc);
  // 1,234,567 ticks are 0.1234567 seconds, which fills all seven fraction digits of the "o"
  // format.
  const DateTime fine = utc.AddTicks(1'234'567);
  const DateTime local = fine.ToLocalTime();
  const DateTime plain = DateTime::SpecifyKind(fine, DateTimeKind::Unspecified);
  EXPECT_EQ("2024-05-06T07:08:09.1234567Z", fine.ToString("o"));
  EXPECT_EQ("2024-05-06T10:08:09.1234567+03:00", local.ToString("o"));
  EXPECT_EQ("2024-05-06T07:08:09.1234567", plain.ToString("o"));
  for (const DateTime& value : {fine, local, plain, DateTime::MinValue, DateTime::MaxValue}) {
    const DateTime back = DateTime::Parse(value.ToString("o"));
    EXPECT_EQ(value.Ticks(), back.Ticks()) << value.ToString("o");
    EXPECT_EQ(value.Kind(), back.Kind()) << value.ToString("o");
  }
  EXPECT_EQ(utc, DateTime::Parse("2024-05-06T07:08:09Z"));
  // A numeric offset, even a zero one, gives local time, so 07:08 becomes 10:08 in this zone; the
  // "Z" in the line above keeps UTC.
  EXPECT_EQ(DateTime(2024, 5, 6, 10, 8, 0), DateTime::Parse("2024-05-06T07:08+0000"));
  EXPECT_EQ(DateTime(2024, 5, 6), DateTime::Parse("2024-05-06"));
  // "G" writes no fraction, so the value read back has lost the extra ticks.
  EXPECT_EQ(DateTime(2024, 5, 6, 7, 8, 9), DateTime::Parse(plain.ToString("G")));
  // "r" and "u" convert a local value to UTC before writing it: the local clock shows 10:08:09
  // here.
  EXPECT_EQ("Mon, 06 May 2024 07:08:09 GMT", local.ToString("r"));
  EXPECT_EQ("2024-05-06 07:08:09Z", local.ToString("u"));
  // The percent sign makes a single letter a custom specifier instead of the name of a standard
  // format.
  EXPECT_EQ("+03:00 +3 Z", Format("{0:zzz} {0:%z} {1:%K}", local, utc));
}

TEST(DateTimeTest, BadTextIsRejected) {
  for (const char* text : {"", "2024", "2024-02-30", "2024-05-06T25:00", "2024-05-06T07:08:09.", "2024-05-06Z1",
                           "13/01/2024", "2024-05-06T07:08:09+15:00", "tomorrow"}) {
    // A tick count that no failed parse would plausibly produce, so the check below notices if
    // TryParse resets or half fills its result.
    DateTime result(5);
    EXPECT_FALSE(DateTime::TryParse(text, result)) << text;
    EXPECT_EQ(5, result.Ticks()) << "left unchanged";
    EXPECT_THROW(DateTime::Parse(text), FormatException) << text;
  }
}

TEST(DateTimeTest, UnixTimeAndClock) {
  EXPECT_EQ(DateTime::UnixEpoch, DateTime::FromUnixTimeSeconds(0));
  EXPECT_EQ(1'700'000'000, DateTime::FromUnixTimeSeconds(1'700'000'000).ToUnixTimeSeconds());
  // One millisecond before the epoch gives -1, so times before 1970 count downwards.
  EXPECT_EQ(-1, DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc).ToUnixTimeMilliseconds());
  EXPECT_EQ(DateTimeKind::Utc, DateTime::FromUnixTimeMilliseconds(5).Kind());
  // This is the first second of year 10000, one past the last that fits.
  EXPECT_THROW(DateTime::FromUnixTimeSeconds(253'402'300'800), std::out_of_range);
  const DateTime now = DateTime::UtcNow();
  EXPECT_EQ(DateTimeKind::Utc, now.Kind());
  EXPECT_GT(now.Year(), 2020);
  EXPECT_EQ(DateTimeKind::Local, DateTime::Now().Kind());
}

TEST(DateTimeTest, CustomAndStandardFormats) {
  const DateTime t(2024, 3, 5, 19, 8, 9, 50, DateTimeKind::Utc);
  struct Row {
    const char* format;
    const char* expected;
  };
  // A lone letter names a standard format, while longer patterns and those with a percent sign are
  // custom. For 50 ms, "fff" keeps the zeros and gives 050, but "FFF" drops trailing ones and
  // gives 05.
  const Row rows[] = {
      {"d", "03/05/2024"},
      {"D", "Tuesday, 05 March 2024"},
      {"t", "19:08"},
      {"s", "2024-03-05T19:08:09"},
      {"M", "March 05"},
      {"y", "2024 March"},
      {"hh:mm tt", "07:08 PM"},
      {"%h", "7"},
      {"yy/M/d", "24/3/5"},
      {"HH:mm:ss.fff", "19:08:09.050"},
      {"ss.FFF", "09.05"},
      {"ss.FFF", "09.05"},
      {"'at' HH\\h", "at 19h"},
      {"dddd MMMM", "Tuesday March"},
      {"gg yyyyy", "A.D. 02024"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.expected, t.ToString(r.format)) << r.format;
  // With no fraction left to show, "FFF" removes the point before it as well.
  EXPECT_EQ("09", DateTime(2024, 3, 5, 19, 8, 9).ToString("ss.FFF"));
  EXPECT_THROW(t.ToString("'open"), FormatException);
  // Seven digits are the finest a tick can express, so eight are refused.
  EXPECT_THROW(t.ToString("ffffffff"), FormatException);
}

}  // namespace
}  // namespace ZK
