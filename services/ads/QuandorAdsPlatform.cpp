/*
 * Builds the three ad handlers on one shared SDK reference and marks itself initialised before
 * raising the event, so a listener asking IsInitialized gets true.
 */
#include "services/ads/QuandorAdsPlatform.h"

#include "services/analytics/AnalyticsHandler.h"
#include "services/platform/LocalAdsSdk.h"

namespace flipride {

QuandorAdsPlatform::QuandorAdsPlatform(LocalAdsSdk& sdk)
    : rewardedHandler(sdk), bannerHandler(sdk), interstitialHandler(sdk), sdk_(sdk) {}

void QuandorAdsPlatform::Initialize() {
  isInitialized_ = true;
  initialized_.Raise();
  Trovik2Analytics::AnalyticsHandler::ServiceCoreInitialize();
}

bool QuandorAdsPlatform::HasNoAds() const { return sdk_.HasNoAds(); }

}  // namespace flipride
