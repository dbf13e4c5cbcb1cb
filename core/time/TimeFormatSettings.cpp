/*
 * Writes durations as short countdowns or as lap times. A countdown goes from Format to the
 * current instance, whose FormatInternal picks a pattern by the largest non-zero unit, fills in
 * the unit letters and leaves the writing to TimeSpan::ToString. The lap functions use a fixed
 * pattern and touch neither the instance nor the localiser.
 */
#include "core/time/TimeFormatSettings.h"

#include <stdexcept>

#include "core/log/DevLog.h"
#include "core/util/Format.h"

namespace ZK {
namespace {

const TimeFormatSettings* instance = nullptr;

TimeFormatSettings::Localizer& CurrentLocalizer() {
  // Being local to the function, it is built on first use, so it exists even for a call made
  // during static initialisation.
  static TimeFormatSettings::Localizer localizer;
  return localizer;
}

constexpr std::string_view kNoTime = "-:--.---";
constexpr std::string_view kLapPattern = "m\\:ss\\.fff";

}  // namespace

const TimeFormatSettings& TimeFormatSettings::Instance() {
  static const TimeFormatSettings defaults;
  return instance != nullptr ? *instance : defaults;
}

void TimeFormatSettings::SetInstance(const TimeFormatSettings* settings) { instance = settings; }

void TimeFormatSettings::SetLocalizer(Localizer localizer) { CurrentLocalizer() = std::move(localizer); }

std::string TimeFormatSettings::Letter(const std::string& term, const char* fallback) const {
  if (const Localizer& localize = CurrentLocalizer()) {
    // Empty text counts as unknown, so a number does not lose its unit.
    if (std::optional<std::string> text = localize(term); text && !text->empty()) return *text;
  }
  return fallback;
}

std::string TimeFormatSettings::Format(TimeSpan duration) { return Instance().FormatInternal(duration); }

std::string TimeFormatSettings::Format(TimeSpan duration, std::string_view pattern) {
  return duration.ToString(pattern);
}

std::string TimeFormatSettings::FormatInternal(TimeSpan duration) const {
  // Takes the source of the letters as a parameter so that it can run a second time with the plain
  // ones. For 5 hours and 3 minutes the pattern becomes "h'h, 'm'm'" and the text "5h, 3m".
  auto patternFor = [&](auto letter) {
    if (duration.Days() != 0) {
      return ZK::Format(formatDayHours, letter(daysCharacter, "d"), letter(hoursCharacter, "h"));
    }
    if (duration.Hours() != 0) {
      return ZK::Format(formatHourMinutes, letter(hoursCharacter, "h"), letter(minutesCharacter, "m"));
    }
    if (duration.Minutes() != 0) return ZK::Format(formatMinutes, letter(minutesCharacter, "m"));
    return ZK::Format(formatSeconds, letter(secondsCharacter, "s"));
  };
  const std::string pattern =
      patternFor([&](const std::string& term, const char* fallback) { return Letter(term, fallback); });
  try {
    return duration.ToString(pattern);
  } catch (const FormatException& e) {
    // A letter with a quote in it breaks the pattern; the plain letters still work.
    DevLog::LogError("Time", "Time format \"" + pattern + "\" cannot be written: " + e.what());
    return duration.ToString(
        patternFor([](const std::string&, const char* fallback) { return std::string(fallback); }));
  }
}

std::string TimeFormatSettings::MillisecondsToTimeUIString(std::int32_t milliseconds) {
  if (milliseconds <= 0) return std::string(kNoTime);
  // 83,456 ms comes out as "1:23.456".
  return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond).ToString(kLapPattern);
}

std::string TimeFormatSettings::SecondsToTimeUIString(float seconds) {
  // Written as a negated comparison so that NaN also ends here instead of making FromSeconds
  // throw. Infinity passes and is caught below as an overflow.
  if (!(seconds > 0.0f)) return std::string(kNoTime);
  try {
    return TimeSpan::FromSeconds(seconds).ToString(kLapPattern);
  } catch (const std::overflow_error&) {
    return std::string(kNoTime);
  }
}

}  // namespace ZK
