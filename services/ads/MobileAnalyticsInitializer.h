#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "core/events/EventAction.h"
#include "gameplay/boot/OrderedBehaviour.h"
#include "services/platform/LocalAdsSdk.h"
#include "services/platform/LocalMobileAnalytics.h"

namespace flipride {

// Starts the mobile-analytics service and reports every ad's revenue to it
// as "ad_impression". Collection is on exactly when the advertising SDK's
// GDPR answer is yes.
class MobileAnalyticsInitializer : public OrderedBehaviour {
 public:
  static constexpr const char* CATEGORY = "MobileAnalytics";
  // The mediation platform named in every revenue event.
  static constexpr const char* AD_PLATFORM = "LocalMediation";

  template <class V>
  void Fields(V& v) {
    OrderedBehaviour::Fields(v);
  }

  // The service's application instance once the check passed.
  LocalMobileAnalytics* app = nullptr;
  std::atomic<bool> initialized{false};
  // Raised once, when the service is ready.
  ZK::EventAction OnInitialized;

  void Initialize() override;
  void OnDestroy() override;

  // The event for one impression (also what the revenue callbacks send).
  static std::vector<MobileAnalyticsParameter> ImpressionParameters(const AdInfo& info);
  void HandleRevenue(const std::string& adUnitId, const AdInfo& info);

 private:
  void DependenciesChecked(DependencyStatus status);

  std::vector<int> revenueListeners_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace flipride
