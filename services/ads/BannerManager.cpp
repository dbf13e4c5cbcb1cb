/*
 * Shows and hides the banner and publishes the screen space it takes. Start finds the ad service
 * and the shop, then StartUp waits for the menu, reserves space, subscribes to the banner and
 * starts it. After that, events drive everything: banner changes refresh the static offsets, and
 * on mid-range devices run starts hide the banner and scene loads bring it back. OnBannerChanged
 * is raised after the offsets are written, so listeners read current values.
 */
#include "services/ads/BannerManager.h"

#include "core/collections/SettingsContainer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/TutorialsPorts.h"
#include "services/ads/AdService.h"
#include "services/ads/AndroidInfo.h"
#include "services/ads/QuandorAdsPlatform.h"
#include "services/ads/QuandorAdsServiceCreator.h"
#include "services/ads/ShopPorts.h"
#include "services/platform/PlatformServices.h"

namespace flipride {

void BannerManager::ResetOffsets() {
  bottomOffset = 0.0f;
  topOffset = 0.0f;
  needsBottomCover = false;
}

// The limit itself counts as low: with the default 1500, a device reporting 1500 is low and one
// reporting 1501 is not.
bool BannerManager::IsOnLowDevice() const { return engine::SystemInfo::systemMemorySize() <= lowMemoryExclude; }

bool BannerManager::IsOnMediumDevice() const {
  if (engine::SystemInfo::systemMemorySize() <= mediumMemoryExclude) return true;
  const std::int32_t level = AndroidInfo::SdkVersion();
  // An unknown level is -1 and would pass the comparison, so it is ruled out first. With the
  // default 28, level 28 is mid-range and 29 is not.
  return level != -1 && level <= bannerExcludeAndroidSdkVersion;
}

bool BannerManager::IsTutorialFinished() const {
  const auto* tutorial = dynamic_cast<const IFirstRunTutorial*>(firstRunTutorial.Get());
  // With no tutorial asset, or one of another type, the tutorial counts as finished and does not
  // hold banners back.
  return !tutorial || tutorial->IsFinished();
}

bool BannerManager::HaveBoughtNoAds() const { return shopService && shopService->HaveBoughtIAPBefore(); }

bool BannerManager::HasNoAdsFlag() const {
  const QuandorAdsPlatform* sdk = Sdk();
  return sdk && sdk->HasNoAds();
}

float BannerManager::SafeAreaTop() const {
  // Height of the strip above the safe area: a screen 2400 high whose safe area ends at 2300 gives
  // 100.
  return static_cast<float>(engine::Screen::height()) - engine::Screen::safeArea().yMax();
}

void BannerManager::Start() {
  // With no ad service, Banner() and Sdk() return null, and the steps below run without a banner.
  if (ZK::Ads::AdService* ads = QuandorAdsServiceCreator::instance()) {
    adService_ = ads;
    adsSDK = dynamic_cast<QuandorAdsPlatform*>(ads->GetPlatform());
    bannerHandler = ads->Banner();
  }
  shopService = Port<INoAdsShop>::Current();
  if (shopService) {
    shopService->OnIAPPurchaseMade().AddListener({this, &BannerManager::OnIAPPurchaseMade});
    listeningShop_ = shopService;
  }
  StartRoutine(StartUp());
}

engine::Routine BannerManager::StartUp() {
  // The hook, when set, decides alone; the scene check is only the fallback.
  auto menuUp = [] {
    return mainMenuExists ? mainMenuExists() : engine::SceneManager::IsLoaded(SceneSwitcher::SCENE_NAME_MENU);
  };
  while (!menuUp()) co_await engine::NextFrame{};
  PrepareBannerSpace();
  // Subscribed before StartBanners, so the state change from the first show is heard.
  if (ZK::Ads::IBannerHandler* banner = Banner()) {
    banner->StateChanged().AddListener({this, &BannerManager::BannerStateChanged});
    listeningBanner_ = true;
  }
  SetUpMidRange();
  StartBanners();
}

void BannerManager::PrepareBannerSpace() {
  // Leaves the offsets as they are when no banner is to come, and raises nothing.
  if (!IsTutorialFinished() || HaveBoughtNoAds() || HasNoAdsFlag()) return;
  needsBottomCover = true;
  bottomOffset = static_cast<float>(PlatformServices::Current().ads().BannerBackgroundSize());
  topOffset = SafeAreaTop();
  OnBannerChanged.Raise();
}

void BannerManager::StartBanners() {
  if (IsOnLowDevice() || !IsTutorialFinished() || HaveBoughtNoAds()) return;
  // Only a container that switches banners off stops them; a missing one does not.
  if (const ZK::SettingsContainer* container = ZK::SettingsContainer::Instance(); container && !container->showBanners)
    return;
  if (ZK::Ads::IBannerHandler* banner = Banner(); banner && !HasNoAdsFlag()) banner->Show();
  // Records that the checks above passed, not that a banner is visible. Until it is set,
  // OnSceneLoaded runs the checks again, for example once the tutorial has been finished.
  didStartBanners = true;
}

void BannerManager::SetUpMidRange() {
  if (HasNoAdsFlag() || IsOnLowDevice() || !IsOnMediumDevice()) return;
  // Zero means not connected. This test and the one on listeningRuns_ keep a repeated call from
  // subscribing twice.
  if (sceneLoadedConnection_ == 0) {
    sceneLoadedConnection_ = engine::SceneManager::sceneLoaded().Connect(
        [this](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
  }
  if (RunState* state = runState.Get(); state && !listeningRuns_.Get()) {
    state->runStarted.AddListener({this, &BannerManager::OnRunStarted});
    listeningRuns_ = state;
  }
}

void BannerManager::OnRunStarted() {
  if (ZK::Ads::IBannerHandler* banner = Banner()) banner->Hide();
}

void BannerManager::OnSceneLoaded(const engine::Scene& scene) {
  if (scene.buildIndex() == EXCLUDED_BUILD_INDEX) return;
  if (!didStartBanners) {
    StartBanners();
    return;
  }
  if (ZK::Ads::IBannerHandler* banner = Banner(); banner && IsOnMediumDevice()) banner->Show();
}

// Recomputes everything from the handler's present state, so it can be called at any time. A
// missing handler counts as a hidden banner, with a bottom offset of 0.
void BannerManager::BannerStateChanged() {
  const ZK::Ads::IBannerHandler* banner = Banner();
  const bool visible = banner && banner->IsVisible();
  needsBottomCover = !visible;
  bottomOffset = visible ? static_cast<float>(PlatformServices::Current().ads().BannerBackgroundSize()) : 0.0f;
  topOffset = SafeAreaTop();
  OnBannerChanged.Raise();
}

void BannerManager::OnIAPPurchaseMade() {
  if (ZK::Ads::IBannerHandler* banner = Banner()) banner->Hide();
  // Called directly so that the offsets are refreshed even when there is no handler to raise the
  // change.
  BannerStateChanged();
}

void BannerManager::OnDestroy() {
  // Each removal goes by what was really subscribed, since the object can be destroyed while
  // StartUp is still waiting for the menu. Clearing the records afterwards makes a second call do
  // nothing.
  if (listeningShop_) listeningShop_->OnIAPPurchaseMade().RemoveListener({this, &BannerManager::OnIAPPurchaseMade});
  if (ZK::Ads::IBannerHandler* banner = Banner(); banner && listeningBanner_)
    banner->StateChanged().RemoveListener({this, &BannerManager::BannerStateChanged});
  if (RunState* state = listeningRuns_.Get()) state->runStarted.RemoveListener({this, &BannerManager::OnRunStarted});
  if (sceneLoadedConnection_ != 0) engine::SceneManager::sceneLoaded().Disconnect(sceneLoadedConnection_);
  listeningShop_ = nullptr;
  listeningBanner_ = false;
  listeningRuns_ = nullptr;
  sceneLoadedConnection_ = 0;
}

}  // namespace flipride
