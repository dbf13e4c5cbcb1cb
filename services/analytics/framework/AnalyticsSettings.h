#pragma once

#include <cstdint>

#include "engine/asset/Asset.h"

namespace ZK::Analytics {

// The framework analytics service's configuration.
class AnalyticsSettings : public engine::Asset {
 public:
  // The creator starts tracking once GDPR consent is given.
  bool autoStartTracking = true;
  bool logAnalyticsEvents = true;
  bool logAnalyticsEventParameters = true;
  // The last first-session minute set as a property.
  std::int32_t maxFirstSessionMinutes = 10;

  template <class V>
  void Fields(V& v) {
    v("autoStartTracking", autoStartTracking);
    v("logAnalyticsEvents", logAnalyticsEvents);
    v("logAnalyticsEventParameters", logAnalyticsEventParameters);
    v("maxFirstSessionMinutes", maxFirstSessionMinutes, engine::FieldFlags::NonNegative);
  }

  bool AutoStartTracking() const { return autoStartTracking; }
  std::int32_t FirstSessionMinutesMax() const { return maxFirstSessionMinutes; }
  bool LogAnalyticsEventParameters() const { return logAnalyticsEvents && logAnalyticsEventParameters; }
  // Event logging is off in this product whatever the flags say.
  bool LogAnalyticsEvents() const { return false; }
};

}  // namespace ZK::Analytics
