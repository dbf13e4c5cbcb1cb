#include "app/ProgressionConnections.h"

#include <string>

#include "core/lifecycle/Core.h"
#include "core/log/DevLog.h"
#include "core/time/TimeSpan.h"
#include "core/util/Port.h"
#include "economy/lootboxes/LootboxService.h"
#include "economy/rewards/RewardTracks.h"
#include "progression/dailylootbox/DailyLootboxPorts.h"
#include "progression/rank/RankPorts.h"
#include "progression/rank/StandInRankMenu.h"
#include "progression/ticker/SecondTicker.h"
#include "progression/tracks/RVRewardTrack.h"
#include "progression/tracks/RewardedVideoEvents.h"
#include "services/ads/QuandorAdsRewarded.h"
#include "services/analytics/TrovikAnalytics.h"
#include "shop/utilities/Ticker.h"

namespace flipride {

namespace {

// The rank's reports through the game's analytics vocabulary.
class RankAnalyticsPort : public IRankAnalytics {
 public:
  void SendPlayerRank(std::uint32_t rank, std::int32_t minutesPlayed) override {
    TrovikAnalytics::SendPlayerRank(static_cast<std::int32_t>(rank), minutesPlayed);
  }
  void SendPlayerPrestige(std::uint32_t prestige, std::int32_t minutesPlayed) override {
    TrovikAnalytics::SendPlayerPrestige(static_cast<std::int32_t>(prestige), minutesPlayed);
  }
  void SendRvRewardTrackUnlocked(std::uint32_t index) override { TrovikAnalytics::SendRvRewardTrackUnlocked(index); }
  void SendRvRewardTrackClaimed(std::uint32_t index) override { TrovikAnalytics::SendRvRewardTrackClaimed(index); }
};

// The daily lootbox's box goes into the lootbox service's inbox.
class LootboxServiceInbox : public ILootboxInbox {
 public:
  bool HasLootbox(const std::string& lootboxID) const override {
    return ZK::LootBoxing::LootboxService::Find(lootboxID) != nullptr;
  }
  void AddToQueue(const std::string& lootboxID, const std::string& placement) override {
    ZK::LootBoxing::LootboxService* service = ZK::LootBoxing::LootboxService::Instance();
    if (!service) {
      ZK::DevLog::LogError("Lootboxes", "No lootbox service to queue {0} from {1}", lootboxID, placement);
      return;
    }
    service->AddToQueue(ZK::LootBoxing::LootboxService::Find(lootboxID), placement);
  }
};

// The game events, the daily lootbox and the rewarded-video track share the
// shop's 1-second ticker. Taking a listener off never makes a ticker: that
// may come after the engine that held them has gone.
class ShopSecondTicker : public ISecondTicker {
 public:
  void AddTick(const ZK::Callback<>& listener) override {
    ZK::Shop::Utilities::Ticker::Get(kInterval)->AddTick(listener);
  }
  void RemoveTick(const ZK::Callback<>& listener) override {
    if (auto* ticker = ZK::Shop::Utilities::Ticker::Find(kInterval)) ticker->RemoveTick(listener);
  }

 private:
  static inline const ZK::TimeSpan kInterval = ZK::TimeSpan::FromSeconds(1);
};

void ForwardWatchedVideo() { RewardedVideoEvents::onSuccessfullyWatchedRv.Raise(); }

// The rewarded-video track starts over at the first tick after local
// midnight; the shop section that would ask is not there. The tick is
// attached at every core start and taken off at every shutdown, so it never
// reaches a track or a core that has gone.
void StartTracksOverOnNewDay() {
  RewardTracks* tracks = RewardTracks::Instance();
  if (!tracks) return;
  for (RewardTrack* track : tracks->Values()) {
    if (auto* daily = dynamic_cast<RVRewardTrack*>(track)) daily->StartOverOnNewDay();
  }
}
void AttachDayCheck();
void RearmDayCheck();

const ZK::Callback<> kDayCheck{&StartTracksOverOnNewDay};
const ZK::Callback<> kAttachDayCheck{&AttachDayCheck};
const ZK::Callback<> kRearmDayCheck{&RearmDayCheck};

struct ProgressionPorts {
  RankAnalyticsPort analytics;
  StandInRankMenu menu;
  LootboxServiceInbox inbox;
  ShopSecondTicker ticker;
};

ProgressionPorts& Ports() {
  static ProgressionPorts ports;
  return ports;
}

void DetachDayCheck() {
  if (ISecondTicker* ticker = Port<ISecondTicker>::Current()) ticker->RemoveTick(kDayCheck);
  if (ZK::Core* core = ZK::Core::Instance()) core->OnShutdown.RemoveListener(kRearmDayCheck);
}

void AttachDayCheck() {
  DetachDayCheck();
  if (ISecondTicker* ticker = Port<ISecondTicker>::Current()) ticker->AddTick(kDayCheck);
  if (ZK::Core* core = ZK::Core::Instance()) core->OnShutdown.AddListener(kRearmDayCheck);
}

void RearmDayCheck() {
  DetachDayCheck();
  ZK::Core::OnInitialized.RemoveListener(kAttachDayCheck);
  ZK::Core::OnInitialized.AddListener(kAttachDayCheck);
}

}  // namespace

void ConnectProgression() {
  ProgressionPorts& p = Ports();
  Port<IRankAnalytics>::Install(&p.analytics);
  Port<IRankMenu>::Install(&p.menu);
  Port<ILootboxInbox>::Install(&p.inbox);
  Port<ISecondTicker>::Install(&p.ticker);
  QuandorAdsRewarded::onSuccessfullyWatchedRv.AddListener(ZK::Callback<>{&ForwardWatchedVideo});
  ZK::Core::OnInitialized.RemoveListener(kAttachDayCheck);
  ZK::Core::OnInitialized.AddListener(kAttachDayCheck);
}

void DisconnectProgression() {
  ZK::Core::OnInitialized.RemoveListener(kAttachDayCheck);
  DetachDayCheck();
  ProgressionPorts& p = Ports();
  Port<IRankAnalytics>::Uninstall(&p.analytics);
  Port<IRankMenu>::Uninstall(&p.menu);
  Port<ILootboxInbox>::Uninstall(&p.inbox);
  Port<ISecondTicker>::Uninstall(&p.ticker);
  QuandorAdsRewarded::onSuccessfullyWatchedRv.RemoveListener(ZK::Callback<>{&ForwardWatchedVideo});
}

}  // namespace flipride
