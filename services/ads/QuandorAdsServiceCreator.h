#pragma once

#include <memory>

#include "core/lifecycle/ServiceCreator.h"
#include "services/ads/AdService.h"

namespace flipride {

// Creates the core's ad service over the publisher platform (on the
// process's advertising SDK stand-in).
class QuandorAdsServiceCreator : public ZK::ServiceCreator {
 public:
  // The service created last; null before.
  static ZK::Ads::AdService* instance() { return instance_.get(); }

  std::shared_ptr<ZK::IMarmoService> CreateService() override;

  template <class V>
  void Fields(V& v) {
    ZK::ServiceCreator::Fields(v);
  }

 private:
  // Shared with the core's locator, so the creator's view never dangles.
  static inline std::shared_ptr<ZK::Ads::AdService> instance_;
};

}  // namespace flipride
