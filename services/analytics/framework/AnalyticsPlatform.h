#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/asset/Fields.h"

namespace ZK::Analytics {

// The analytics platforms as bit flags; a targets value of -1 selects all.
enum class Platform : std::int32_t {
  None = 0,
  MobileAnalytics = 1,
  Attribution = 2,
  PlayerAnalytics = 4,
  ProductAnalytics = 8,
};
ENGINE_ENUM_NAMES(Platform, None, MobileAnalytics, Attribution, PlayerAnalytics, ProductAnalytics)

constexpr Platform AllPlatforms = static_cast<Platform>(-1);

constexpr Platform operator|(Platform a, Platform b) {
  return static_cast<Platform>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr Platform operator&(Platform a, Platform b) {
  return static_cast<Platform>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr Platform operator~(Platform a) { return static_cast<Platform>(~static_cast<std::int32_t>(a)); }
constexpr bool Any(Platform flags) { return flags != Platform::None; }

// One value of an event parameter or a user property.
using AnalyticsValue = std::variant<std::int64_t, double, std::string>;
// An event's parameters, in the order given.
using EventParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// What an analytics platform plugged into the service implements. Names it
// receives already carry the service's prefix.
class IAnalyticsPlatform {
 public:
  virtual ~IAnalyticsPlatform() = default;
  virtual bool HasConsent() const = 0;
  virtual Platform PlatformFlag() const = 0;
  virtual void Initialize() = 0;
  // No parameters is null.
  virtual void SendEvent(const std::string& name, const EventParameters* parameters) = 0;
  virtual void SetProperty(const std::string& name, const AnalyticsValue& value) = 0;
  virtual void SetTrackingState(bool state) = 0;
  virtual std::string FormatEventName(const std::string& name) const { return name; }
  virtual std::string FormatEventProperty(const std::string& name) const { return name; }
  virtual std::string FormatPropertyName(const std::string& name) const { return name; }
};

}  // namespace ZK::Analytics
