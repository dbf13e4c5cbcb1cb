#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace flipride {

// One typed parameter of an analytics event: a whole number or a text.
using AnalyticsParameterValue = std::variant<std::int32_t, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsParameterValue value;
};

// The analytics service as the economy reaches it (installed through
// Port<IAnalyticsEvents> by the game's wiring): named events with their
// parameters in order, sent to the platforms that `targets` selects (platform
// flags; 0 for none).
class IAnalyticsEvents {
 public:
  static constexpr std::uint32_t NO_TARGETS = 0;

  virtual ~IAnalyticsEvents() = default;
  virtual void SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters,
                         std::uint32_t targets) = 0;
};

}  // namespace flipride
