/*
 * Adds each step's seconds to the saved total and goes on to report only when a new whole minute
 * is reached. NextLoggedMinute is the gate; it lives in the save, so minutes already passed stay
 * passed after a reload.
 */
#include "services/analytics/framework/PlayTimeTracker.h"

#include "services/analytics/framework/AnalyticsEventHandler.h"
#include "services/analytics/framework/StandardProperties.h"

namespace ZK::Analytics {

// For example, 25, 50 and 80 are reported, while 26, 55 and 90 are not.
bool PlayTimeTracker::ShouldTrackMinutesPlayed(std::int32_t minute) {
  if (minute <= 0 || minute > 120) return false;
  if (minute <= 10) return true;
  if (minute <= 30) return minute % 5 == 0;
  if (minute <= 60) return minute % 10 == 0;
  return minute % 20 == 0;
}

void PlayTimeTracker::Update(double seconds) {
  fpsCounter.Update();
  properties.SetSecondsPlayed(properties.SecondsPlayed() + seconds);
  // Both conversions round down: 119.9 seconds becomes 119, then minute 1.
  const auto minutes = static_cast<std::int32_t>(static_cast<std::int64_t>(properties.SecondsPlayed()) / 60);
  if (minutes < properties.NextLoggedMinute()) return;
  // The gate moves past the minute reached, so skipped minutes are not made up: with the gate at
  // 2, a total of 310 seconds reports minute 5 and sets it to 6. New data has the gate at 0, so
  // its first step passes with minute 0 and sets it to 1.
  properties.SetNextLoggedMinute(minutes + 1);
  properties.UpdateLastSeen();
  if (StandardProperties::IsFirstSession() && minutes <= settings.FirstSessionMinutesMax())
    handler.SetProperty("firstSessionMinutes", static_cast<std::int64_t>(minutes), Platform::None);
  handler.SetProperty("gameTime", static_cast<std::int64_t>(minutes), Platform::None);
  if (!ShouldTrackMinutesPlayed(minutes)) return;
  const EventParameters parameters{{"minutesPassed", static_cast<std::int64_t>(minutes)},
                                   {"averageFPS", static_cast<double>(fpsCounter.FrameRate())}};
  handler.SendEvent("minutesPlayed", &parameters, Platform::PlayerAnalytics);
}

}  // namespace ZK::Analytics
