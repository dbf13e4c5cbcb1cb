#pragma once

#include <cstdint>

#include "core/values/FPSCounter.h"

namespace ZK::Analytics {

class AnalyticsHandler;
class StandardProperties;
class AnalyticsSettings;

// Counts play seconds into the standard properties and reports the
// reportable play minutes.
class PlayTimeTracker {
 public:
  PlayTimeTracker(AnalyticsHandler& owner, StandardProperties& saved, const AnalyticsSettings& config)
      : handler(owner), properties(saved), settings(config) {}

  // Seconds since the last step.
  void Update(double seconds);

  // 1 to 10 every minute; 11 to 30 multiples of 5; 31 to 60 of 10; 61 to
  // 120 of 20; 0 and above 120 never.
  static bool ShouldTrackMinutesPlayed(std::int32_t minute);

 private:
  AnalyticsHandler& handler;
  StandardProperties& properties;
  const AnalyticsSettings& settings;
  Performance::FPSCounter fpsCounter{Performance::FPSCounter::DEFAULT_SAMPLE_GROUP_SIZE};
};

}  // namespace ZK::Analytics
