#pragma once

#include <memory>

#include "core/lifecycle/ServiceCreator.h"
#include "engine/object/Ref.h"
#include "services/analytics/framework/AnalyticsService.h"

namespace flipride {

// Creates the framework analytics service with no platforms of its own and,
// when its settings ask for it, starts tracking once the core is up and the
// user has accepted GDPR consent.
class AnalyticsServiceCreator : public ZK::ServiceCreator {
 public:
  engine::Ref<ZK::Analytics::AnalyticsSettings> settings;

  template <class V>
  void Fields(V& v) {
    ZK::ServiceCreator::Fields(v);
    v("settings", settings);
  }

  // The service created last, while its core holds it; null otherwise.
  static ZK::Analytics::AnalyticsService* instance() { return instance_.lock().get(); }

  std::shared_ptr<ZK::IMarmoService> CreateService() override;
  void StartTrackingAfterConsent();

 private:
  void OnConsentChanged(ConsentTypes type);

  // Weak: the service lives as long as the core's locator keeps it.
  static inline std::weak_ptr<ZK::Analytics::AnalyticsService> instance_;
};

}  // namespace flipride
