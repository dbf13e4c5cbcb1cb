#include "app/NeighbourConnections.h"

#include "app/CardConnections.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/currency/CurrencyService.h"
#include "economy/ports/AnalyticsPorts.h"
#include "economy/rewards/RewardSet.h"
#include "economy/rewards/UnlockRewardAsset.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackQueue.h"
#include "gameplay/run/ports/BonusRidePorts.h"
#include "gameplay/run/ports/CardPorts.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"
#include "gameplay/scoring/WorldTextFloaters.h"
#include "presentation/audio/MusicManager.h"
#include "services/ads/AdService.h"
#include "services/analytics/ShopAnalyticsHandler.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/consent/UserConsentService.h"

namespace flipride {

namespace {

class MusicPort : public IGameMusic {
 public:
  void PlayGameMusic(bool newRandomTrack) override {
    if (MusicManager* music = MusicManager::Instance()) music->PlayGameMusic(newRandomTrack);
  }
  void PlayMenuMusic(bool newRandomTrack) override {
    if (MusicManager* music = MusicManager::Instance()) music->PlayMenuMusic(newRandomTrack);
  }
};

// The engine's queue plays what the road's elements set off; anything that
// is not a feedback player is ignored.
class FeedbackQueuePort : public IFeedbackQueue {
 public:
  void Add(engine::Component* feedbackPlayer) override {
    if (auto* player = dynamic_cast<engine::FeedbackPlayer*>(feedbackPlayer)) engine::FeedbackQueue::Add(player);
  }
};

class RewardsPort : public IRunRewards {
 public:
  bool HasRewardList(const RewardSet& rewards) const override { return rewards.rewards.has_value(); }
  void Grant(const RewardSet& rewards, const std::string& source) override {
    if (!rewards.rewards) return;
    for (const auto& reward : *rewards.rewards) {
      if (reward) reward->GetRewards(source);
    }
  }
};

class RewardFactoryPort : public IRunRewardFactory {
 public:
  std::shared_ptr<RewardSet> MakeRewardSet(const std::vector<RunReward>& rewards) override {
    auto set = std::make_shared<RewardSet>();
    set->rewards.emplace();
    for (const RunReward& reward : rewards) set->rewards->push_back(MakeDefinition(reward));
    return set;
  }
  ZK::RewardID BonusLetterRewardID() const override { return CurrencyHelper::GetRewardID(CurrencyType::Bonus); }

 private:
  static std::shared_ptr<RewardDefinition> MakeDefinition(const RunReward& reward) {
    std::shared_ptr<RewardDefinition> definition;
    if (reward.rewardType) {
      auto directed = std::make_shared<DirectedRewardDefinition>();
      directed->rewardType = static_cast<UI_RewardType>(*reward.rewardType);
      definition = directed;
    } else {
      definition = std::make_shared<RewardDefinition>();
    }
    definition->rewardID = reward.rewardID;
    definition->amount = reward.amount;
    definition->extraData = reward.extraData;
    return definition;
  }
};

class WalletPort : public IBonusLetterWallet {
 public:
  std::optional<std::int32_t> BonusLetterBalance() const override {
    const CurrencyService* wallet = CurrencyService::Instance();
    const BonusCurrency* letters = wallet ? wallet->BonusLetter() : nullptr;
    if (!letters) return std::nullopt;
    return letters->CurrentValue();
  }
};

// The economy's analytics events go to the analytics stand-in.
class AnalyticsEventsPort : public IAnalyticsEvents {
 public:
  void SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters,
                 std::uint32_t /*targets*/) override {
    TrovikAnalytics::SendEvent(name, parameters);
  }
};

class AnalyticsPort : public IGameplayAnalytics, public IReviveAnalytics, public IAnalyticsSession {
 public:
  void SendRewardedVideoOffered(RewardedVideoType type, const std::string& id) override {
    TrovikAnalytics::SendRewardedVideoOffered(std::string(engine::EnumToName(type)), id);
  }
  void SendReviveHighScoreOffered() override { TrovikAnalytics::SendReviveHighScoreOffered(); }
  void SendReviveChallengeOffered(const std::string& name) override {
    TrovikAnalytics::SendReviveChallengeOffered(name);
  }
  void SendReviveBonusOffered() override { TrovikAnalytics::SendReviveBonusOffered(); }
  void SendNoReviveIncentiveOffered() override { TrovikAnalytics::SendNoReviveIncentiveOffered(); }
  void SendReviveHighScoreUsed() override { TrovikAnalytics::SendReviveHighScoreUsed(); }
  void SendReviveChallengeUsed(const std::string& name) override { TrovikAnalytics::SendReviveChallengeUsed(name); }
  void SendReviveBonusUsed() override { TrovikAnalytics::SendReviveBonusUsed(); }
  void SendNoReviveIncentiveUsed() override { TrovikAnalytics::SendNoReviveIncentiveUsed(); }
  std::int32_t SessionID() const override { return TrovikAnalytics::SessionID(); }

  void SendItemUsed() override { TrovikAnalytics::SendItemUsed(); }
  void SendEndlessModeDeath(const BaseMode& mode, const RunState& runState) override {
    TrovikAnalytics::SendEndlessModeDeath(mode, runState);
  }
  void SendEndlessModeStart(const BaseMode& mode) override { TrovikAnalytics::SendEndlessModeStart(mode); }
  void SendEndlessModeFinish(const BaseMode& mode, const RunState& runState) override {
    TrovikAnalytics::SendEndlessModeFinish(mode, runState);
  }
};

class InterstitialsPort : public IInterstitials {
 public:
  explicit InterstitialsPort(AdService& ads) : ads_(ads) {}
  bool ShouldShow() const override { return InterstitialManager::ShouldShow(); }
  void Show(const std::string& placement, std::function<void(bool)> done) override {
    ads_.Interstitial().Show(placement, std::move(done));
  }

 private:
  AdService& ads_;
};

class ConsentPort : public IUserConsent {
 public:
  explicit ConsentPort(UserConsentService& consent) : consent_(consent) {}
  bool PublisherConsent() const override { return consent_.publisherConsent; }
  void SetConsentStatus(ConsentTypes type, bool accepted) override { consent_.SetConsentStatus(type, accepted); }

 private:
  UserConsentService& consent_;
};

class ShopPort : public IShopAnalytics {
 public:
  void SendEvents() override { ShopAnalyticsHandler::SendEvents(); }
};

// Until the player rank and the bonus ride keep their unlocks and the daily
// cooldown, the ride counts as unlocked and ready, so runs hand out letters
// until a set is held.
class BonusLetterGatePort : public IBonusLetterGate {
 public:
  bool IsBonusUnlocked() const override { return true; }
  bool HasUnlockedBonusMode() const override { return true; }
  bool IsNotOnCooldown() const override { return true; }
};

void ForwardUnlock(UnlockRewardDataType data) {
  UnlockRewards::UnlockRewardGiven.Raise(
      UnlockRewardGrant{static_cast<std::int32_t>(data.unlockType), data.worldID, data.slotID});
}

struct Connections {
  AdService ads;
  UserConsentService consent;
  MusicPort music;
  FeedbackQueuePort feedbacks;
  RewardsPort rewards;
  RewardFactoryPort rewardFactory;
  WalletPort wallet;
  AnalyticsPort analytics;
  AnalyticsEventsPort analyticsEvents;
  InterstitialsPort interstitials{ads};
  ConsentPort consentPort{consent};
  ShopPort shop;
  // Until the presentation toolkit has its floating texts.
  WorldTextFloaters floaters;
  BonusLetterGatePort bonusLetters;
};

Connections& All() {
  static Connections connections;
  return connections;
}

}  // namespace

void ConnectNeighbours() {
  Connections& c = All();
  Port<IGameMusic>::Install(&c.music);
  Port<IFeedbackQueue>::Install(&c.feedbacks);
  Port<IRunRewards>::Install(&c.rewards);
  Port<IRunRewardFactory>::Install(&c.rewardFactory);
  Port<IBonusLetterWallet>::Install(&c.wallet);
  Port<IGameplayAnalytics>::Install(&c.analytics);
  Port<IAnalyticsEvents>::Install(&c.analyticsEvents);
  Port<IReviveAnalytics>::Install(&c.analytics);
  Port<IAnalyticsSession>::Install(&c.analytics);
  Port<IInterstitials>::Install(&c.interstitials);
  Port<IUserConsent>::Install(&c.consentPort);
  Port<IShopAnalytics>::Install(&c.shop);
  Port<IFloatingTexts>::Install(&c.floaters);
  Port<IBonusLetterGate>::Install(&c.bonusLetters);
  UnlockRewardAsset::UnlockRewardGiven.AddListener(ZK::Callback<UnlockRewardDataType>{&ForwardUnlock});
  ConnectCards();
}

void DisconnectNeighbours() {
  Connections& c = All();
  Port<IGameMusic>::Uninstall(&c.music);
  Port<IFeedbackQueue>::Uninstall(&c.feedbacks);
  Port<IRunRewards>::Uninstall(&c.rewards);
  Port<IRunRewardFactory>::Uninstall(&c.rewardFactory);
  Port<IBonusLetterWallet>::Uninstall(&c.wallet);
  Port<IGameplayAnalytics>::Uninstall(&c.analytics);
  Port<IAnalyticsEvents>::Uninstall(&c.analyticsEvents);
  Port<IReviveAnalytics>::Uninstall(&c.analytics);
  Port<IAnalyticsSession>::Uninstall(&c.analytics);
  Port<IInterstitials>::Uninstall(&c.interstitials);
  Port<IUserConsent>::Uninstall(&c.consentPort);
  Port<IShopAnalytics>::Uninstall(&c.shop);
  Port<IFloatingTexts>::Uninstall(&c.floaters);
  Port<IBonusLetterGate>::Uninstall(&c.bonusLetters);
  UnlockRewardAsset::UnlockRewardGiven.RemoveListener(ZK::Callback<UnlockRewardDataType>{&ForwardUnlock});
  DisconnectCards();
}

AdService& ConnectedAdService() { return All().ads; }
UserConsentService& ConnectedConsentService() { return All().consent; }

}  // namespace flipride
