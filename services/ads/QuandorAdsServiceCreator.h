#pragma once

#include <memory>

#include "core/lifecycle/ServiceCreator.h"
#include "services/ads/AdService.h"

namespace flipride {

// Creates the core's ad service over the publisher platform (on the
// process's advertising SDK stand-in).
class QuandorAdsServiceCreator : public ZK::ServiceCreator {
 public:
  // The service created last, while its core holds it; null otherwise.
  static ZK::Ads::AdService* instance() { return instance_.lock().get(); }

  std::shared_ptr<ZK::IMarmoService> CreateService() override;

  template <class V>
  void Fields(V& v) {
    ZK::ServiceCreator::Fields(v);
  }

 private:
  // Weak: the service lives as long as the core's locator keeps it.
  static inline std::weak_ptr<ZK::Ads::AdService> instance_;
};

}  // namespace flipride
