/*
 * Pins the text that durations and lap times turn into, and the rounding and conversion rules of
 * the two serializable span types. Most tests are tables of input and expected text. The localiser
 * is global state in TimeFormatSettings, so the test that sets it must also remove it.
 */
#include <gtest/gtest.h>

#include "core/time/SerializableTimeSpan.h"
#include "core/time/TimeFormatSettings.h"
#include "core/time/TimeFormatter.h"
#include "core/time/TimeSpanSerializable.h"
#include "core/util/Format.h"
#include "engine/platform/Log.h"

namespace ZK {
namespace {

TimeSpan Dhms(int days, int hours, int minutes, int seconds, int millis = 0) {
  // Widened to 64 bits before multiplying, as 400 days in milliseconds already exceed 32 bits. One
  // millisecond is 10,000 ticks.
  return TimeSpan(((((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + millis) *
                  10'000);
}

TEST(TimeFormatSettingsTest, CountdownShowsTheLargestUnitAndTheNextOne) {
  struct Case {
    TimeSpan duration;
    const char* text;
  };
  // Smaller units are cut off, not rounded: 2 days 5:59:59 stays "2d, 5h". A zero second unit is
  // kept, minutes stand without seconds, and the sign is dropped.
  const Case cases[] = {
      {Dhms(1, 0, 30, 0), "1d, 0h"},
      {Dhms(2, 5, 59, 59), "2d, 5h"},
      {Dhms(0, 5, 3, 40), "5h, 3m"},
      {Dhms(0, 0, 3, 59), "3m"},
      {Dhms(0, 0, 0, 59), "59s"},
      {Dhms(0, 0, 0, 0, 999), "0s"},
      {TimeSpan(), "0s"},
      {-Dhms(0, 2, 10, 0), "2h, 10m"},
      {Dhms(400, 23, 0, 0), "400d, 23h"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeFormatSettings::Format(c.duration), c.text) << c.text;
}

TEST(TimeFormatSettingsTest, LettersComeFromTheLocalisedTerms) {
  TimeFormatSettings::SetLocalizer([](std::string_view term) -> std::optional<std::string> {
    if (term == "UI/Timers/DaysAbbreviation") return "T";
    if (term == "UI/Timers/HoursAbbreviation") return "Std";
    if (term == "UI/Timers/SecondsAbbreviation") return "it's";  // a quote breaks the pattern
    // No value means the built-in letter is used, which is why minutes still show "m" below.
    return std::nullopt;
  });
  EXPECT_EQ(TimeFormatSettings::Format(Dhms(3, 4, 0, 0)), "3T, 4Std");
  EXPECT_EQ(TimeFormatSettings::Format(Dhms(0, 4, 5, 0)), "4Std, 5m");
  {
    engine::LogCapture log;
    // The apostrophe ends the quoted literal early, so the pattern can't be parsed. The built-in
    // letter takes over and one error names the pattern.
    EXPECT_EQ(TimeFormatSettings::Format(Dhms(0, 0, 0, 7)), "7s");
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("s'it's'"));
  }
  // Without this reset, later tests in the process would get the altered letters.
  TimeFormatSettings::SetLocalizer(nullptr);
}

TEST(TimeFormatSettingsTest, LapTimes) {
  struct Case {
    std::int32_t milliseconds;
    const char* text;
  };
  // 83,456 ms is one minute plus 23,456 ms. Whole hours are dropped, so 61 minutes read
  // "1:00.000"; zero and negative times give the placeholder.
  const Case cases[] = {
      {0, "-:--.---"},      {-5, "-:--.---"},          {1, "0:00.001"},
      {83'456, "1:23.456"}, {61 * 60'000, "1:00.000"}, {59'999, "0:59.999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeFormatSettings::MillisecondsToTimeUIString(c.milliseconds), c.text) << c.milliseconds;
  }
  EXPECT_EQ(TimeFormatSettings::SecondsToTimeUIString(0.0f), "-:--.---");
  EXPECT_EQ(TimeFormatSettings::SecondsToTimeUIString(-1.0f), "-:--.---");
  EXPECT_EQ(TimeFormatSettings::SecondsToTimeUIString(83.456f), "1:23.456");
  // Far too large for 32-bit milliseconds, so the placeholder appears.
  EXPECT_EQ(TimeFormatSettings::SecondsToTimeUIString(1e30f), "-:--.---");
}

TEST(TimeFormatSettingsTest, DurationPatterns) {
  const TimeSpan span = Dhms(3, 4, 5, 6, 78);
  EXPECT_EQ(TimeFormatSettings::Format(span, "d\\.hh\\:mm\\:ss\\.fff"), "3.04:05:06.078");
  EXPECT_EQ(TimeFormatSettings::Format(span, "h'h 'm\"m\""), "4h 5m");
  // The first two digits of .078, cut off and not rounded to 08.
  EXPECT_EQ(TimeFormatSettings::Format(span, "ff"), "07");
  EXPECT_EQ(TimeFormatSettings::Format(-span, "d'd, 'h'h'"), "3d, 4h");
  EXPECT_THROW(TimeFormatSettings::Format(span, "d'unclosed"), FormatException);
}

TEST(TimeFormatterTest, DaysHoursOrMinutesAndSeconds) {
  const TimeFormatter formatter;
  EXPECT_EQ(formatter.Format(Dhms(2, 3, 0, 0)), "2 days");
  // Hours are rounded to the nearest: 5 h 36 min is 5.6 and gives 6, while 5 h 24 min is 5.4 and
  // gives 5.
  EXPECT_EQ(formatter.Format(Dhms(0, 5, 36, 0)), "6 hours");
  EXPECT_EQ(formatter.Format(Dhms(0, 5, 24, 0)), "5 hours");
  EXPECT_EQ(formatter.Format(Dhms(0, 0, 5, 7)), "5:07");
}

TEST(SerializableTimeSpanTest, ValueIsWorkedOutOnceFromItsParts) {
  SerializableTimeSpan span(1, 2, 3, 4, 5);
  EXPECT_EQ(span.Value(), Dhms(1, 2, 3, 4, 5));
  // The first Value() call has fixed the result, so changing a part afterwards has no effect.
  span.hours = 20;
  EXPECT_EQ(span.Value(), Dhms(1, 2, 3, 4, 5));

  SerializableTimeSpan large(30'000, 0, 0, 0, 0);  // beyond 32-bit milliseconds
  EXPECT_EQ(large.Value().Days(), 30'000);
}

TEST(TimeSpanSerializableTest, TicksOfSecondsMinutesAndDurations) {
  const TimeSpanSerializable fromSeconds(1.5);
  EXPECT_EQ(fromSeconds.ticks, 15'000'000);
  EXPECT_FLOAT_EQ(fromSeconds.Seconds(), 1.5f);
  // Seconds are rounded to whole milliseconds: 0.4 ms becomes 0, and 0.5 ms becomes 1 ms, or
  // 10,000 ticks.
  EXPECT_EQ(TimeSpanSerializable(0.0004).ticks, 0);
  EXPECT_EQ(TimeSpanSerializable(0.0005).ticks, 10'000);
  // The integer constructor counts minutes, unlike the floating-point one: 3 minutes are 180 s
  // times 10,000,000 ticks.
  EXPECT_EQ(TimeSpanSerializable(std::int32_t{3}).ticks, 1'800'000'000);

  const TimeSpanSerializable converted = Dhms(0, 1, 0, 0);
  const TimeSpan back = converted;
  EXPECT_EQ(back, Dhms(0, 1, 0, 0));
}

}  // namespace
}  // namespace ZK
