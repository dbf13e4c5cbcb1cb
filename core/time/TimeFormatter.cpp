/*
 * Picks a pattern by the largest non-zero unit, days before hours, and passes every pattern the
 * same six values to choose from by index.
 */
#include "core/time/TimeFormatter.h"

#include "core/util/Format.h"

namespace ZK {

std::string TimeFormatter::Format(TimeSpan duration) const {
  std::string_view pattern = formatSeconds;
  if (duration.Days() != 0) {
    pattern = formatDays;
  } else if (duration.Hours() != 0) {
    pattern = formatHours;
  }
  return ZK::Format(pattern, duration.Days(), duration.Hours(), duration.TotalHours(), duration.Minutes(),
                    duration.TotalMinutes(), duration.Seconds());
}

}  // namespace ZK
