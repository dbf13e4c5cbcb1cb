#pragma once

#include <string>
#include <string_view>

#include "core/time/TimeSpan.h"

namespace ZK {

// Long duration texts ("2 days", "6 hours", "5:07").
class TimeFormatter {
 public:
  // Localisation terms, kept for the screens that want them.
  std::string sourceStringHours = "TimeFormatHours";
  std::string sourceStringDays = "TimeFormatDays";

  // Arguments: {0} days, {1} hours, {2} total hours, {3} minutes, {4} total
  // minutes, {5} seconds.
  static constexpr std::string_view formatDays = "{0:0} days";
  static constexpr std::string_view formatHours = "{2:0} hours";
  static constexpr std::string_view formatSeconds = "{3:0}:{5:00}";

  std::string Format(TimeSpan duration) const;
};

}  // namespace ZK
