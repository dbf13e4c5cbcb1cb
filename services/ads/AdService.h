#pragma once

#include <memory>
#include <string>

#include "core/lifecycle/BaseMarmoService.h"
#include "services/ads/AdTypes.h"

namespace ZK::Ads {

// The framework's ad service: the three handlers of one ad platform, taken
// once the platform is initialised.
class AdService : public BaseMarmoService<> {
 public:
  static constexpr const char* CATEGORY = "Ads";

  // Without a platform the service logs "Ad platform is null!" and keeps none.
  explicit AdService(std::shared_ptr<IAdPlatform> platform);
  ~AdService() override;

  std::string ServiceKey() const override { return "AdService"; }

  void Initialize() override;
  void PlatformInitialized();
  void Disable() override {}
  IAdPlatform* GetPlatform() const { return platform.get(); }

  IRewardedAdHandler* RewardedAd() const { return rewardedAd_; }
  IBannerHandler* Banner() const { return banner_; }
  IInterstitialHandler* Interstitial() const { return interstitial_; }
  bool Initializing() const { return initializing; }

 protected:
  std::shared_ptr<IAdPlatform> platform;
  bool initializing = false;

 private:
  IRewardedAdHandler* rewardedAd_ = nullptr;
  IBannerHandler* banner_ = nullptr;
  IInterstitialHandler* interstitial_ = nullptr;
};

}  // namespace ZK::Ads
