#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/TimeSpan.h"

namespace ZK {

// The short countdown texts of the screens ("2d, 5h", "5h, 3m", "3m", "45s")
// and the lap times of timed levels ("1:23.456"). The unit letters are
// localised terms.
class TimeFormatSettings {
 public:
  static constexpr std::string_view formatDayHours = "d'{0}, 'h'{1}'";
  static constexpr std::string_view formatHourMinutes = "h'{0}, 'm'{1}'";
  static constexpr std::string_view formatMinutes = "m'{0}'";
  static constexpr std::string_view formatSeconds = "s'{0}'";

  // Localisation terms of the unit letters.
  std::string daysCharacter = "UI/Timers/DaysAbbreviation";
  std::string hoursCharacter = "UI/Timers/HoursAbbreviation";
  std::string minutesCharacter = "UI/Timers/MinutesAbbreviation";
  std::string secondsCharacter = "UI/Timers/SecondsAbbreviation";

  template <class V>
  void Fields(V& v) {
    v("daysCharacter", daysCharacter);
    v("hoursCharacter", hoursCharacter);
    v("minutesCharacter", minutesCharacter);
    v("secondsCharacter", secondsCharacter);
  }

  // The settings root's instance; settings with default terms while there is
  // none.
  static const TimeFormatSettings& Instance();
  // Not owned; nullptr before the settings go away.
  static void SetInstance(const TimeFormatSettings* settings);

  // Text of a term in the current language; empty when unknown. Without a
  // localiser (or for an unknown term) the letters are d, h, m and s.
  using Localizer = std::function<std::optional<std::string>(std::string_view term)>;
  static void SetLocalizer(Localizer localizer);

  static std::string Format(TimeSpan duration);
  // A custom duration pattern ("d'd, 'h'h'", "m\:ss\.fff"); a bad one throws
  // ZK::FormatException.
  static std::string Format(TimeSpan duration, std::string_view pattern);
  // "-:--.---" for 0 and less, else minutes of the hour, seconds, milliseconds.
  static std::string MillisecondsToTimeUIString(std::int32_t milliseconds);
  static std::string SecondsToTimeUIString(float seconds);

  // The countdown style: the largest non-zero unit with the next one below it.
  std::string FormatInternal(TimeSpan duration) const;

 private:
  std::string Letter(const std::string& term, const char* fallback) const;
};

}  // namespace ZK
