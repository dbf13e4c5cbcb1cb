#include "app/NeighbourConnections.h"

#include "economy/currency/CurrencyHelper.h"
#include "economy/currency/CurrencyService.h"
#include "economy/rewards/RewardSet.h"
#include "economy/rewards/UnlockRewardAsset.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackQueue.h"
#include "gameplay/player/PlayerAudio.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"
#include "presentation/audio/AudioPorts.h"
#include "presentation/audio/AudioSamplesExtension.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/PooledAudioSource.h"
#include "presentation/ui/BloomPerformance.h"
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

// One play of a pooled source as gameplay holds it. Once the source has
// gone back to the pool and serves another play, the handle no longer
// reaches it, so a late stop never cuts someone else's sound.
class SampleHandle : public PooledAudioSource {
 public:
  explicit SampleHandle(ZK::Audio::PooledAudioSource* source) : source_(source), play_(source->playCount()) {}
  float volume() const override { return Live() ? Live()->volume : 0.0f; }
  void SetVolume(float volume) override {
    if (engine::AudioSource* s = Live()) s->SetVolume(volume);
  }
  void SetLoop(bool loop) override {
    if (Live()) source_->SetLooping(loop);
  }
  void Stop(bool autoCleanup) override {
    if (Live()) source_->Stop(autoCleanup);
  }

 private:
  engine::AudioSource* Live() const { return source_ && source_->playCount() == play_ ? source_->Source() : nullptr; }
  engine::Ref<ZK::Audio::PooledAudioSource> source_;
  std::uint32_t play_;
};

// Gameplay's samples (the bike, the road, pickups) go to the audio service.
class SamplerPort : public PlayerAudio::Sampler {
 public:
  std::shared_ptr<PooledAudioSource> Play(AudioSampleID id, float delay, bool autoCleanup) override {
    return Wrap(ZK::Audio::AudioSamplesExtension::Play(id, delay, nullptr, autoCleanup));
  }
  std::shared_ptr<PooledAudioSource> PlayLooping(AudioSampleID id, float delay) override {
    return Wrap(ZK::Audio::AudioSamplesExtension::PlayLooping(id, delay));
  }

 private:
  static std::shared_ptr<PooledAudioSource> Wrap(ZK::Audio::PooledAudioSource* source) {
    return source ? std::make_shared<SampleHandle>(source) : nullptr;
  }
};

// The bloom check follows the runs of the game's run state.
class RunEventsPort : public IRunEvents {
 public:
  void AddRunListeners(const ZK::Callback<>& started, const ZK::Callback<>& finished) override {
    if (RunState* run = Run()) {
      run->runStarted.AddListener(started);
      run->runFinished.AddListener(finished);
    }
  }
  void RemoveRunListeners(const ZK::Callback<>& started, const ZK::Callback<>& finished) override {
    if (RunState* run = Run()) {
      run->runStarted.RemoveListener(started);
      run->runFinished.RemoveListener(finished);
    }
  }

 private:
  static RunState* Run() { return engine::AssetDatabase::Main().Find<RunState>("RunState"); }
};

class AudioAnalyticsPort : public IAudioStateAnalytics {
 public:
  void SendAudioStateStartEvent(bool isMuted) override { TrovikAnalytics::SendAudioStateStartEvent(isMuted); }
  void SendAudioStateChangedEvent(bool isMuted) override { TrovikAnalytics::SendAudioStateChangedEvent(isMuted); }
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
    CurrencyService* wallet = CurrencyService::Instance();
    if (!wallet) return std::nullopt;
    return wallet->BonusLetter().currentValue;
  }
};

class AnalyticsPort : public IGameplayAnalytics {
 public:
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

void ForwardUnlock(UnlockRewardDataType data) {
  UnlockRewards::UnlockRewardGiven.Raise(
      UnlockRewardGrant{static_cast<std::int32_t>(data.unlockType), data.worldID, data.slotID});
}

struct Connections {
  AdService ads;
  CurrencyService currencies;
  UserConsentService consent;
  MusicPort music;
  SamplerPort sampler;
  AudioAnalyticsPort audioAnalytics;
  RunEventsPort runEvents;
  FeedbackQueuePort feedbacks;
  RewardsPort rewards;
  RewardFactoryPort rewardFactory;
  WalletPort wallet;
  AnalyticsPort analytics;
  InterstitialsPort interstitials{ads};
  ConsentPort consentPort{consent};
  ShopPort shop;
};

Connections& All() {
  static Connections connections;
  return connections;
}

}  // namespace

void ConnectNeighbours() {
  Connections& c = All();
  Port<IGameMusic>::Install(&c.music);
  PlayerAudio::SetSampler(&c.sampler);
  Port<IAudioStateAnalytics>::Install(&c.audioAnalytics);
  Port<IRunEvents>::Install(&c.runEvents);
  Port<IFeedbackQueue>::Install(&c.feedbacks);
  Port<IRunRewards>::Install(&c.rewards);
  Port<IRunRewardFactory>::Install(&c.rewardFactory);
  Port<IBonusLetterWallet>::Install(&c.wallet);
  Port<IGameplayAnalytics>::Install(&c.analytics);
  Port<IInterstitials>::Install(&c.interstitials);
  Port<IUserConsent>::Install(&c.consentPort);
  Port<IShopAnalytics>::Install(&c.shop);
  UnlockRewardAsset::UnlockRewardGiven.AddListener(ZK::Callback<UnlockRewardDataType>{&ForwardUnlock});
}

void DisconnectNeighbours() {
  Connections& c = All();
  Port<IGameMusic>::Uninstall(&c.music);
  if (PlayerAudio::sampler() == &c.sampler) PlayerAudio::SetSampler(nullptr);
  Port<IAudioStateAnalytics>::Uninstall(&c.audioAnalytics);
  Port<IRunEvents>::Uninstall(&c.runEvents);
  Port<IFeedbackQueue>::Uninstall(&c.feedbacks);
  Port<IRunRewards>::Uninstall(&c.rewards);
  Port<IRunRewardFactory>::Uninstall(&c.rewardFactory);
  Port<IBonusLetterWallet>::Uninstall(&c.wallet);
  Port<IGameplayAnalytics>::Uninstall(&c.analytics);
  Port<IInterstitials>::Uninstall(&c.interstitials);
  Port<IUserConsent>::Uninstall(&c.consentPort);
  Port<IShopAnalytics>::Uninstall(&c.shop);
  UnlockRewardAsset::UnlockRewardGiven.RemoveListener(ZK::Callback<UnlockRewardDataType>{&ForwardUnlock});
}

AdService& ConnectedAdService() { return All().ads; }
CurrencyService& ConnectedCurrencyService() { return All().currencies; }
UserConsentService& ConnectedConsentService() { return All().consent; }

}  // namespace flipride
