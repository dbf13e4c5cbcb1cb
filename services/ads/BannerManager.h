#pragma once

#include <cstdint>
#include <functional>

#include "core/events/EventAction.h"
#include "engine/asset/Asset.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "services/ads/AdTypes.h"

namespace ZK::Ads {
class AdService;
}

namespace flipride {

class INoAdsShop;
class QuandorAdsPlatform;
class RunState;

// Decides whether the publisher's banner shows, by device class and game
// state, and publishes the screen space the banner and the unsafe areas
// take (static, so readers in any scene find it):
//   low-end (memory <= lowMemoryExclude MB): never a banner;
//   mid-range (memory <= mediumMemoryExclude MB, or a known OS API level <=
//     bannerExcludeAndroidSdkVersion): hidden at each run start, shown again
//     at each scene load;
//   high-end: shown once started and left up.
// No banner before the first-run tutorial is finished, after the no-ads
// reward, when the SDK's no-ads flag is set or banners are switched off.
class BannerManager : public engine::Component {
 public:
  static constexpr std::int32_t SAFETY_PIXELS = static_cast<std::int32_t>(IBannerManager::SAFETY_PIXELS);
  static constexpr const char* CATEGORY = "Ads";
  // A load of the scene at this build index neither shows nor starts the banner.
  static constexpr int EXCLUDED_BUILD_INDEX = 3;

  engine::Ref<RunState> runState;
  // An asset implementing IFirstRunTutorial.
  engine::Ref<engine::Asset> firstRunTutorial;
  std::int32_t bannerExcludeAndroidSdkVersion = 28;
  std::int32_t lowMemoryExclude = 1500;
  std::int32_t mediumMemoryExclude = 2500;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("firstRunTutorial", firstRunTutorial);
    v("bannerExcludeAndroidSdkVersion", bannerExcludeAndroidSdkVersion);
    v("lowMemoryExclude", lowMemoryExclude);
    v("mediumMemoryExclude", mediumMemoryExclude);
  }

  // ---- read by other components ----
  static inline ZK::EventAction& OnBannerChanged = BannerEvents::OnBannerChanged;
  static float BottomOffset() { return bottomOffset; }
  static float TopOffset() { return topOffset; }
  static bool NeedsBottomCover() { return needsBottomCover; }
  static inline float bottomOffset = 0.0f;
  static inline float topOffset = 0.0f;
  static inline bool needsBottomCover = false;
  // Back to 0, 0 and no cover (tests).
  static void ResetOffsets();

  // Whether the main menu is up; the start-up waits for it. Until the menu
  // has its manager, the loaded "Menu" scene stands for it.
  static inline std::function<bool()> mainMenuExists;

  bool IsOnLowDevice() const;
  // Does not exclude low-end devices; callers test those first.
  bool IsOnMediumDevice() const;
  bool didStartBanners = false;

  void Start() override;
  void OnDestroy() override;

  void PrepareBannerSpace();
  void StartBanners();
  void SetUpMidRange();
  void BannerStateChanged();
  void OnIAPPurchaseMade();

 protected:
  QuandorAdsPlatform* adsSDK = nullptr;
  ZK::Ads::IBannerHandler* bannerHandler = nullptr;
  INoAdsShop* shopService = nullptr;

 private:
  engine::Routine StartUp();
  bool IsTutorialFinished() const;
  bool HaveBoughtNoAds() const;
  bool HasNoAdsFlag() const;
  void OnRunStarted();
  void OnSceneLoaded(const engine::Scene& scene);
  float SafeAreaTop() const;

  // The handlers belong to the ad service, which may go first.
  ZK::Ads::IBannerHandler* Banner() const { return adService_.Get() ? bannerHandler : nullptr; }
  QuandorAdsPlatform* Sdk() const { return adService_.Get() ? adsSDK : nullptr; }

  engine::Ref<ZK::Ads::AdService> adService_;
  engine::Ref<RunState> listeningRuns_;
  bool listeningBanner_ = false;
  INoAdsShop* listeningShop_ = nullptr;
  int sceneLoadedConnection_ = 0;
};

}  // namespace flipride
