#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/analytics/framework/AnalyticsPlatform.h"
#include "services/analytics/framework/AnalyticsSettings.h"

namespace ZK::Analytics {

// Hands events and properties to the platforms that the targets select and
// that have consent, with every name prefixed ("minutesPlayed" reaches a
// platform as "zkMinutesPlayed"). A platform that throws is logged; the
// others still receive the event.
class AnalyticsHandler {
 public:
  static constexpr const char* PREFIX = "zk";

  AnalyticsHandler(const AnalyticsSettings* settings, std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms);

  // "zk" + the name with its first character upper-cased; with a blank
  // prefix the first character is lower-cased instead.
  static std::string AddPrefix(const std::string& name, const std::string& prefix = PREFIX);

  virtual ~AnalyticsHandler() = default;
  virtual void SendEvent(const std::string& name, const EventParameters* parameters, Platform targets);
  virtual void SetProperty(const std::string& name, const AnalyticsValue& value, Platform targets);
  void SetTrackingStates(bool state, Platform flags);
  void InitializePlatforms();
  bool ShouldSendTo(const IAnalyticsPlatform& platform, Platform targets) const;

  Platform blockedPlatforms = Platform::None;
  const std::vector<std::shared_ptr<IAnalyticsPlatform>>& Platforms() const { return platforms; }

 private:
  const AnalyticsSettings* settings;
  std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms;
};

}  // namespace ZK::Analytics
