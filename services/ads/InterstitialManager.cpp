/*
 * Paces interstitials by counting finished runs and the time since the last ad. Once the core is
 * initialised, the manager installs itself as the interstitial handler's limiter and listens for
 * finished runs. RunFinished raises the count, ShouldShow applies the hard refusals and then
 * leaves the decision to the settings, and both ad notifications reset count and timer together.
 */
#include "services/ads/InterstitialManager.h"

#include "core/collections/SettingsContainer.h"
#include "core/lifecycle/Core.h"
#include "core/log/DevLog.h"
#include "core/time/DeviceClock.h"
#include "core/time/TimeChecking.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/TutorialsPorts.h"
#include "services/ads/AdService.h"
#include "services/ads/QuandorAdsInterstitials.h"
#include "services/ads/ShopPorts.h"
#include "services/analytics/TrovikAnalytics.h"

namespace flipride {

ZK::DateTime InterstitialManager::Now() { return ZK::TimeChecking::Now(); }

void InterstitialManager::Awake() {
  instance_ = this;
  // Starts the timer at creation, so the wait before the first ad is measured from here.
  lastShownAdTime = ZK::DeviceClock::UtcNow().ToLocalTime();
  ZK::Core::OnInitialized.AddListener({this, &InterstitialManager::CoreInitialized});
  if (InterstitialSettings* settings = dataSettings.Get()) settings->InitSettings();
}

void InterstitialManager::OnDestroy() {
  ZK::Core::OnInitialized.RemoveListener({this, &InterstitialManager::CoreInitialized});
  if (RunState* state = listening_.Get()) state->runFinished.RemoveListener({this, &InterstitialManager::RunFinished});
  listening_ = nullptr;
  // The handler must not keep asking a manager that is gone.
  ZK::Ads::AdService* ads = adService.Get();
  if (ZK::Ads::IInterstitialHandler* handler = ads ? ads->Interstitial() : nullptr) {
    auto* fixed = dynamic_cast<QuandorAdsInterstitials*>(handler);
    // Another manager may have installed itself since, and its limiter must stay. With a handler
    // of another type the limiter cannot be compared, so it is cleared in any case.
    if (!fixed || fixed->limiter == this) handler->SetLimiter(nullptr);
  }
  // A manager created later has already replaced the pointer and keeps it.
  if (instance_ == this) instance_ = nullptr;
}

void InterstitialManager::CoreInitialized() {
  ZK::Ads::AdService* ads = ZK::Core::GetService<ZK::Ads::AdService>();
  adService = ads;
  if (ZK::Ads::IInterstitialHandler* handler = ads ? ads->Interstitial() : nullptr) handler->SetLimiter(this);
  shopService = Port<INoAdsShop>::Current();
  // The listening_ test keeps a run from being counted twice if the core reports initialisation
  // again.
  if (RunState* state = runState.Get(); state && !listening_.Get()) {
    state->runFinished.AddListener({this, &InterstitialManager::RunFinished});
    listening_ = state;
  }
}

bool InterstitialManager::IsTutorialFinished() const {
  const auto* tutorial = dynamic_cast<const IFirstRunTutorial*>(firstRunTutorial.Get());
  return !tutorial || tutorial->IsFinished();
}

void InterstitialManager::RunFinished() {
  // Runs finished before the tutorial is done do not count towards the first ad.
  if (!IsTutorialFinished()) return;
  const RunState* state = runState.Get();
  const std::shared_ptr<BaseMode> mode = state ? state->Mode() : nullptr;
  if (!mode) return;
  switch (mode->GetRunMode()) {
    case RunMode::Endless:
    case RunMode::TimedLevel:
    case RunMode::ScoreShowdownEndless:
      ++runsSinceLastAd;
      break;
    // These modes leave the count unchanged, but the time since the last ad goes on growing.
    case RunMode::SeededEndless:
    case RunMode::Bonus:
      break;
  }
}

bool InterstitialManager::ShouldShow(const std::string& /*placement*/) {
  // The shop is looked up on each call, so one registered after the core's start is respected too.
  // A missing shop or settings container does not block an ad, while a missing run state, mode or
  // pacing settings does.
  if (const INoAdsShop* shop = Port<INoAdsShop>::Current(); shop && shop->HaveBoughtIAPBefore()) return false;
  if (!IsTutorialFinished()) return false;
  if (const ZK::SettingsContainer* container = ZK::SettingsContainer::Instance();
      container && !container->showInterstitials)
    return false;
  const RunState* state = runState.Get();
  if (!state || !state->Mode()) return false;
  const InterstitialSettings* settings = dataSettings.Get();
  // The settings receive the manager itself, which offers them RunsSinceLastAd and
  // SpanSinceLastAd.
  return settings && settings->PassCriteria(*this);
}

void InterstitialManager::OnAdRewardReceived() {
  // A rewarded video restarts the pacing just as an interstitial does: after 4 counted runs the
  // count is 0 again.
  runsSinceLastAd = 0;
  lastShownAdTime = Now();
}

void InterstitialManager::OnInterstitialShown() {
  // The reset comes before the switch, whose cases return early, so it happens for every mode.
  runsSinceLastAd = 0;
  lastShownAdTime = Now();
  const RunState* state = runState.Get();
  const std::shared_ptr<BaseMode> mode = state ? state->Mode() : nullptr;
  // Without a mode, Bonus leads to the error log below, where -1 is printed in place of a mode
  // number.
  const RunMode runMode = mode ? mode->GetRunMode() : RunMode::Bonus;
  switch (runMode) {
    case RunMode::Endless:
    // Reported as endless here, although RunFinished does not count such runs.
    case RunMode::SeededEndless:
    case RunMode::ScoreShowdownEndless:
      TrovikAnalytics::SendInterstitialWatchedEndless();
      return;
    case RunMode::TimedLevel:
      TrovikAnalytics::SendInterstitialWatchedLevel();
      return;
    case RunMode::Bonus:
      break;
  }
  // Reported rather than thrown: the interstitial has closed and the
  // caller's flow must go on.
  ZK::DevLog::LogError(CATEGORY, "An interstitial was shown after a run of mode {0}, which has no watched event",
                       mode ? static_cast<int>(runMode) : -1);
}

}  // namespace flipride
