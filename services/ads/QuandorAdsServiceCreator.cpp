/*
 * Builds the ad service around a new platform on the current SDK and keeps a weak reference for
 * instance(), while ownership goes to the caller.
 */
#include "services/ads/QuandorAdsServiceCreator.h"

#include "services/ads/QuandorAdsPlatform.h"
#include "services/platform/PlatformServices.h"

namespace flipride {

std::shared_ptr<ZK::IMarmoService> QuandorAdsServiceCreator::CreateService() {
  auto platform = std::make_shared<QuandorAdsPlatform>(PlatformServices::Current().ads());
  auto service = std::make_shared<ZK::Ads::AdService>(std::move(platform));
  instance_ = service;
  return service;
}

}  // namespace flipride
