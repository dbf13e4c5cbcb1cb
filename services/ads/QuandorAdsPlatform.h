#pragma once

#include "services/ads/AdTypes.h"
#include "services/ads/QuandorAdsBanners.h"
#include "services/ads/QuandorAdsInterstitials.h"
#include "services/ads/QuandorAdsRewarded.h"

namespace flipride {

class LocalAdsSdk;

// The ad platform over the publisher's advertising SDK, with its three
// handlers made with it. Initialising makes no call into the SDK.
class QuandorAdsPlatform : public ZK::Ads::IAdPlatform {
 public:
  explicit QuandorAdsPlatform(LocalAdsSdk& sdk);

  // IsInitialized, then Initialized is raised, then the game analytics
  // handler is wired.
  void Initialize() override;
  ZK::EventAction& Initialized() override { return initialized_; }
  bool IsInitialized() const { return isInitialized_; }
  bool HasNoAds() const;
  void SetConsent(bool /*consent*/) {}

  ZK::Ads::IRewardedAdHandler* GetRewardedAdHandler() override { return &rewardedHandler; }
  ZK::Ads::IBannerHandler* GetBannerHandler() override { return &bannerHandler; }
  ZK::Ads::IInterstitialHandler* GetInterstitialHandler() override { return &interstitialHandler; }

  QuandorAdsRewarded rewardedHandler;
  QuandorAdsBanners bannerHandler;
  QuandorAdsInterstitials interstitialHandler;

 private:
  LocalAdsSdk& sdk_;
  ZK::EventAction initialized_;
  bool isInitialized_ = false;
};

}  // namespace flipride
