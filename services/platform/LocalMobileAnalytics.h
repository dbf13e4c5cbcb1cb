#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/asset/Fields.h"
#include "engine/platform/PlatformRecorder.h"

namespace flipride {

enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdaterequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};
ENGINE_ENUM_NAMES(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                  UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther)

// One typed event parameter.
struct MobileAnalyticsParameter {
  std::string name;
  std::variant<std::string, double, std::int64_t> value;
};

// The mobile-analytics service as a local recorder ("platform/mobile.jsonl"):
// the start-up dependency check (answered on a later frame), collection on
// or off, and events whose typed parameters are kept in the order given.
// While collection is off an event is recorded as dropped.
class LocalMobileAnalytics {
 public:
  void SetDependenciesAvailable(bool available) { available_ = available; }
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  void SetAnalyticsCollectionEnabled(bool enabled);
  bool collectionEnabled() const { return collectionEnabled_; }
  void LogEvent(const std::string& name, const std::vector<MobileAnalyticsParameter>& parameters);

  engine::PlatformRecorder& recorder() { return recorder_; }
  void Reset();

 private:
  bool available_ = true;
  bool collectionEnabled_ = false;
  engine::PlatformRecorder recorder_{"mobile"};
};

}  // namespace flipride
