#pragma once

#include <memory>

#include "core/events/EventAction.h"
#include "services/ads/AdTypes.h"
#include "services/ads/IFixedInterstitialLimiter.h"

namespace flipride {

class LocalAdsSdk;

// The interstitial handler over the publisher SDK. Nothing is shown without
// a limiter, or when the limiter says no.
class QuandorAdsInterstitials : public ZK::Ads::IInterstitialHandler {
 public:
  explicit QuandorAdsInterstitials(LocalAdsSdk& sdk) : sdk_(sdk) {}

  // A limiter that is no IFixedInterstitialLimiter is a std::bad_cast.
  void SetLimiter(ZK::Ads::IInterstitialLimiter* limiter) override;
  void Show(const std::string& placement, ZK::Ads::InterstitialCallback callback) override;
  bool IsAdReady() const;

  IFixedInterstitialLimiter* limiter = nullptr;
  ZK::Ads::InterstitialCallback currentCallback;
  // Raised with each request's result, after its callback.
  ZK::EventActionOf<bool> AdReturned;

 private:
  void Finish(bool result);

  LocalAdsSdk& sdk_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace flipride
