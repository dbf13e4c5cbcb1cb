#include "app/ProgressionConnections.h"

#include <string>

#include "core/util/Port.h"
#include "progression/dailylootbox/StandInLootboxInbox.h"
#include "progression/rank/RankPorts.h"
#include "progression/rank/StandInRankMenu.h"
#include "progression/tracks/RewardedVideoEvents.h"
#include "services/ads/QuandorAdsRewarded.h"
#include "services/analytics/AnalyticsHandler.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/platform/PlatformServices.h"

namespace flipride {

namespace {

class RankAnalyticsPort : public IRankAnalytics {
 public:
  void SendPlayerRank(std::uint32_t rank, std::int32_t minutesPlayed) override {
    PlatformServices::Current().attribution().SendEvent("af_rank_achieved", {{"rank_level", std::to_string(rank)}});
    Trovik2Analytics::AnalyticsHandler::SendDesignEvent("PlayerRank:" + std::to_string(rank),
                                                        static_cast<double>(minutesPlayed));
  }
  void SendPlayerPrestige(std::uint32_t prestige, std::int32_t minutesPlayed) override {
    Trovik2Analytics::AnalyticsHandler::SendDesignEvent("PlayerPrestigePoints:" + std::to_string(prestige),
                                                        static_cast<double>(minutesPlayed));
  }
  void SendRvRewardTrackUnlocked(std::uint32_t index) override {
    TrovikAnalytics::SendDesignEvent("RvRewardTrack:Unlocked:Tier" + std::to_string(index));
  }
  void SendRvRewardTrackClaimed(std::uint32_t index) override {
    TrovikAnalytics::SendDesignEvent("RvRewardTrack:Claimed:Tier" + std::to_string(index));
  }
};

void ForwardWatchedVideo() { RewardedVideoEvents::onSuccessfullyWatchedRv.Raise(); }

struct ProgressionPorts {
  RankAnalyticsPort analytics;
  StandInRankMenu menu;
  // Until the lootbox service is wired in its place.
  StandInLootboxInbox inbox;
};

ProgressionPorts& Ports() {
  static ProgressionPorts ports;
  return ports;
}

}  // namespace

void ConnectProgression() {
  ProgressionPorts& p = Ports();
  Port<IRankAnalytics>::Install(&p.analytics);
  Port<IRankMenu>::Install(&p.menu);
  Port<ILootboxInbox>::Install(&p.inbox);
  QuandorAdsRewarded::onSuccessfullyWatchedRv.AddListener(ZK::Callback<>{&ForwardWatchedVideo});
}

void DisconnectProgression() {
  ProgressionPorts& p = Ports();
  Port<IRankAnalytics>::Uninstall(&p.analytics);
  Port<IRankMenu>::Uninstall(&p.menu);
  Port<ILootboxInbox>::Uninstall(&p.inbox);
  QuandorAdsRewarded::onSuccessfullyWatchedRv.RemoveListener(ZK::Callback<>{&ForwardWatchedVideo});
}

}  // namespace flipride
