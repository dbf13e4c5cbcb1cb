#pragma once

#include <cstdint>
#include <string>

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "engine/asset/Asset.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/ads/IFixedInterstitialLimiter.h"
#include "services/ads/InterstitialSettings.h"

namespace ZK::Ads {
class AdService;
}

namespace flipride {

class INoAdsShop;
class RunState;

// Interstitial pacing: the limiter of the ad service's interstitial
// handler. An interstitial may show after `RunCount` counted runs or once
// `AdTimerInSeconds` have passed since the last interstitial or rewarded
// video, never before the first-run tutorial is finished, after the no-ads
// reward, with interstitials switched off, or outside a run mode. Counted
// runs are endless, timed-level and score-showdown ones. The count and the
// timer live in memory only, so each app start begins afresh.
class InterstitialManager : public engine::Component, public IFixedInterstitialLimiter {
 public:
  static constexpr const char* CATEGORY = "Ads";

  // An asset implementing IFirstRunTutorial.
  engine::Ref<engine::Asset> firstRunTutorial;
  engine::Ref<RunState> runState;
  engine::Ref<InterstitialSettings> dataSettings;

  template <class V>
  void Fields(V& v) {
    v("firstRunTutorial", firstRunTutorial);
    v("runState", runState);
    v("dataSettings", dataSettings);
  }

  // The manager created last; null once it is gone.
  static InterstitialManager* Instance() { return instance_; }

  void Awake() override;
  void OnDestroy() override;

  void OnAdRewardReceived() override;
  // After the reset, the watched event for the run's mode; a run mode
  // without one is logged.
  void OnInterstitialShown() override;
  // The placement is not read.
  bool ShouldShow(const std::string& placement) override;
  // One more run, whatever its mode (the level event's "try again").
  void HandleOnRunFinished() { ++runsSinceLastAd; }
  void ResetInterstitials() { OnAdRewardReceived(); }

  std::int32_t RunsSinceLastAd() const { return runsSinceLastAd; }
  // Trusted local time.
  static ZK::DateTime Now();
  ZK::TimeSpan SpanSinceLastAd() const { return Now() - lastShownAdTime; }

 protected:
  engine::Ref<ZK::Ads::AdService> adService;
  INoAdsShop* shopService = nullptr;
  std::int32_t runsSinceLastAd = 0;
  ZK::DateTime lastShownAdTime;

 private:
  void CoreInitialized();
  void RunFinished();
  bool IsTutorialFinished() const;

  static inline InterstitialManager* instance_ = nullptr;
  engine::Ref<RunState> listening_;
};

}  // namespace flipride
