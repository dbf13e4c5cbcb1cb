#include "services/ads/AdService.h"

#include "core/log/DevLog.h"

namespace ZK::Ads {

AdService::AdService(std::shared_ptr<IAdPlatform> adPlatform) : platform(std::move(adPlatform)) {
  if (!platform) DevLog::LogError(CATEGORY, "Ad platform is null!");
}

AdService::~AdService() {
  if (platform) platform->Initialized().RemoveListener({this, &AdService::PlatformInitialized});
}

void AdService::Initialize() {
  if (initializing) {
    DevLog::LogWarning(CATEGORY, "Initializing already in progress.");
    return;
  }
  if (IsInitialized()) {
    DevLog::LogWarning(CATEGORY, "Initialization already completed.");
    return;
  }
  // Without a platform there is nothing to start: the service stays
  // uninitialised with no handlers rather than failing the core's start.
  if (!platform) {
    DevLog::LogError(CATEGORY, "Ad platform is null!");
    return;
  }
  initializing = true;
  platform->Initialized().AddListener({this, &AdService::PlatformInitialized});
  platform->Initialize();
  rewardedAd_ = platform->GetRewardedAdHandler();
  banner_ = platform->GetBannerHandler();
  interstitial_ = platform->GetInterstitialHandler();
}

void AdService::PlatformInitialized() {
  isInitialized = true;
  initializing = false;
}

}  // namespace ZK::Ads
