#pragma once

#include "services/ads/AdTypes.h"

namespace flipride {

// The interstitial limiter the game installs: it decides, and it is told
// when a rewarded video was watched to the end and when an interstitial was
// shown.
class IFixedInterstitialLimiter : public ZK::Ads::IInterstitialLimiter {
 public:
  virtual void OnAdRewardReceived() = 0;
  virtual void OnInterstitialShown() = 0;
  bool ShouldShow(const std::string& placement) override = 0;
};

}  // namespace flipride
