#pragma once

#include <memory>

#include "core/events/EventAction.h"
#include "services/ads/AdTypes.h"

namespace flipride {

class LocalAdsSdk;

// The rewarded-video handler over the publisher SDK. A video watched to the
// end resets the interstitial pacing and raises onSuccessfullyWatchedRv.
class QuandorAdsRewarded : public ZK::Ads::IRewardedAdHandler {
 public:
  explicit QuandorAdsRewarded(LocalAdsSdk& sdk) : sdk_(sdk) {}

  static inline ZK::EventAction onSuccessfullyWatchedRv;

  bool IsAvailable(const std::string& placement, bool intentToOffer) override;
  // Without a video: NotAvailable at once.
  void Show(const std::string& placement, ZK::Ads::RewardedAdCallback callback) override;

 private:
  void Finished(const std::string& placement, bool watched, const ZK::Ads::RewardedAdCallback& callback);

  LocalAdsSdk& sdk_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace flipride
