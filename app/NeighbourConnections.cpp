/*
 * Adapts the interfaces gameplay calls to the services that do the work. One static Connections
 * object holds the adapters, and ConnectNeighbours installs their addresses in the ports before it
 * runs the other Connect functions; DisconnectNeighbours takes the same addresses out again. The
 * adapters keep no service pointers: they look the service up at the moment of a call, so it may
 * start after the ports are installed or be absent altogether. A missing service then gives a
 * neutral answer such as null, false or a failed payment.
 */
#include "app/NeighbourConnections.h"

#include "app/AnalyticsConnections.h"
#include "app/CardConnections.h"
#include "app/ChallengeConnections.h"
#include "app/FloatingTextConnections.h"
#include "app/GameEventConnections.h"
#include "app/PresentationConnections.h"
#include "app/ProgressionConnections.h"
#include "app/RewardConnections.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/currency/CurrencyService.h"
#include "economy/rewards/RewardSet.h"
#include "economy/rewards/UnlockRewardAsset.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackQueue.h"
#include "gameplay/modes/BonusLetterGate.h"
#include "gameplay/player/PlayerAudio.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/BonusRidePorts.h"
#include "gameplay/run/ports/CardPorts.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/PresentationPorts.h"
#include "gameplay/worlds/WorldSettings.h"
#include "presentation/audio/AudioPorts.h"
#include "presentation/audio/AudioSamplesExtension.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/PooledAudioSource.h"
#include "presentation/ui/BloomPerformance.h"
#include "services/ads/AdPayment.h"
#include "services/ads/AdService.h"
#include "services/ads/BannerManager.h"
#include "services/ads/InterstitialManager.h"
#include "services/ads/QuandorAdsServiceCreator.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/platform/PlatformServices.h"
#include "shop/payment/PaymentHandler.h"

namespace flipride {

namespace {

// Both calls do nothing while no music manager exists, so callers need no check of their own.
class MusicPort : public IGameMusic {
 public:
  void PlayGameMusic(bool newRandomTrack) override {
    MusicManager* music = MusicManager::Instance();
    if (!music) return;
    // Read at the time of the call, so the track follows the current world. Without world settings
    // the manager gets a null track.
    const WorldSettings* world = CurrentWorldSettings();
    music->PlayGameMusic(newRandomTrack, world ? world->gameplayMusic.Get() : nullptr);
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
  // Remembers the play count at the start as this play's identity. A handle taken at count 4 goes
  // dead once the source reports 5: volume() then reads 0 and the setters and Stop do nothing.
  explicit SampleHandle(ZK::Audio::PooledAudioSource* source) : source_(source), play_(source->playCount()) {}
  float volume() const override { return Live() ? Live()->volume : 0.0f; }
  void SetVolume(float volume) override {
    if (engine::AudioSource* s = Live()) s->SetVolume(volume);
  }
  void SetLoop(bool loop) override {
    // Looping and stopping go through the pooled source, while the volume is set on the engine
    // source inside it; all three pass the Live() check first.
    if (Live()) source_->SetLooping(loop);
  }
  void Stop(bool autoCleanup) override {
    if (Live()) source_->Stop(autoCleanup);
  }

 private:
  // Null when there is no source, when the play count has moved on or when the pooled source has
  // no engine source. Calls have to go through this check, as source_ alone may already be serving
  // another play.
  engine::AudioSource* Live() const { return source_ && source_->playCount() == play_ ? source_->Source() : nullptr; }
  // The pool's own class, not the gameplay interface of the same name that SampleHandle
  // implements.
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
  // A sample that yields no source gives a null handle instead of a dead one, so callers must test
  // the result before using it.
  static std::shared_ptr<PooledAudioSource> Wrap(ZK::Audio::PooledAudioSource* source) {
    return source ? std::make_shared<SampleHandle>(source) : nullptr;
  }
};

// The bloom check follows the runs of the game's run state.
class RunEventsPort : public IRunEvents {
 public:
  void AddRunListeners(const ZK::Callback<>& started, const ZK::Callback<>& finished) override {
    // Without the RunState asset nothing is registered and the caller is not told, so listeners
    // added too early hear no runs.
    if (RunState* run = Run()) {
      run->runStarted.AddListener(started);
      run->runFinished.AddListener(finished);
    }
  }
  void RemoveRunListeners(const ZK::Callback<>& started, const ZK::Callback<>& finished) override {
    if (RunState* run = Run()) {
      // Removal needs callbacks equal to those that were added.
      run->runStarted.RemoveListener(started);
      run->runFinished.RemoveListener(finished);
    }
  }

 private:
  // Looked up by name on each call instead of being kept, so no pointer to the asset is left
  // behind in the port.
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
    // A null component ends here too, as dynamic_cast hands null through.
    if (auto* player = dynamic_cast<engine::FeedbackPlayer*>(feedbackPlayer)) engine::FeedbackQueue::Add(player);
  }
};

class RewardsPort : public IRunRewards {
 public:
  // Asks whether a list exists, not whether it holds anything: an empty list still gives true, and
  // Grant then hands out nothing.
  bool HasRewardList(const RewardSet& rewards) const override { return rewards.rewards.has_value(); }
  void Grant(const RewardSet& rewards, const std::string& source) override {
    if (!rewards.rewards) return;
    for (const auto& reward : *rewards.rewards) {
      // Null entries are skipped; the others are granted in list order, with the same source.
      if (reward) reward->GetRewards(source);
    }
  }
};

class RewardFactoryPort : public IRunRewardFactory {
 public:
  std::shared_ptr<RewardSet> MakeRewardSet(const std::vector<RunReward>& rewards) override {
    auto set = std::make_shared<RewardSet>();
    // Creates the list even when no rewards come in, so HasRewardList is true for any set made
    // here.
    set->rewards.emplace();
    for (const RunReward& reward : rewards) set->rewards->push_back(MakeDefinition(reward));
    return set;
  }
  ZK::RewardID BonusLetterRewardID() const override { return CurrencyHelper::GetRewardID(CurrencyType::Bonus); }
  ZK::RewardID CurrencyRewardID(CurrencyType type) const override { return CurrencyHelper::GetRewardID(type); }

 private:
  static std::shared_ptr<RewardDefinition> MakeDefinition(const RunReward& reward) {
    std::shared_ptr<RewardDefinition> definition;
    // Only a reward with a display type becomes the directed kind, which has the extra field for
    // it. The type arrives as a plain value and is cast, so it must match a UI_RewardType
    // enumerator.
    if (reward.rewardType) {
      auto directed = std::make_shared<DirectedRewardDefinition>();
      directed->rewardType = static_cast<UI_RewardType>(*reward.rewardType);
      definition = directed;
    } else {
      definition = std::make_shared<RewardDefinition>();
    }
    // Filled in through the base pointer, so both kinds carry the same id, amount and extra data.
    definition->rewardID = reward.rewardID;
    definition->amount = reward.amount;
    definition->extraData = reward.extraData;
    return definition;
  }
};

// One object serves two ports, one for reading the balance and one for spending it, so both see
// the same currency.
class WalletPort : public IBonusLetterWallet, public IBonusLetterSpending {
 public:
  std::optional<std::int32_t> BonusLetterBalance() const override {
    const CurrencyService* wallet = CurrencyService::Instance();
    const BonusCurrency* letters = wallet ? wallet->BonusLetter() : nullptr;
    // No value means that there is no wallet or no letter currency yet, which callers can tell
    // from a real balance of 0.
    if (!letters) return std::nullopt;
    return letters->CurrentValue();
  }
  void SpendAllBonusLetters(const std::string& placement) override {
    const CurrencyService* wallet = CurrencyService::Instance();
    BonusCurrency* letters = wallet ? wallet->BonusLetter() : nullptr;
    // Spends the whole balance in one go: with 7 letters it calls Spend(7, placement). At 0 the
    // call is left out, so no empty spending reaches the currency.
    if (letters && letters->CurrentValue() > 0) letters->Spend(letters->CurrentValue(), placement);
  }
};

// Payments by rewarded video, over the ad service's rewarded ads.
class RewardedVideoPaymentsPort : public IRewardedVideoPayments {
 public:
  bool IsRewardedVideoAvailable() override {
    ZK::Ads::IRewardedAdHandler* ads = Rewarded();
    // A missing handler counts as no video, so this agrees with ShowRewardedVideo, which fails the
    // payment in that case.
    return ads != nullptr && ads->IsAvailable("", false);
  }
  void ShowRewardedVideo(const std::string& sink, PaymentCallback callback) override {
    ZK::Ads::IRewardedAdHandler* ads = Rewarded();
    if (ads == nullptr) {
      // Answered before this method returns, so a caller must be ready for its callback to run
      // inside the call.
      Answer(callback, PaymentResponse::Failure);
      return;
    }
    // A video that was not there is a failed payment, as an error is.
    ads->Show(sink, [callback](const ZK::Ads::RewardedAdResult& result) {
      const PaymentResponse response = AdPayment::ResponseOf(result.state);
      Answer(callback, response == PaymentResponse::NotAvailable ? PaymentResponse::Failure : response);
    });
  }

 private:
  static ZK::Ads::IRewardedAdHandler* Rewarded() {
    ZK::Ads::AdService* ads = QuandorAdsServiceCreator::instance();
    return ads ? ads->RewardedAd() : nullptr;
  }
};

// The pacing decides, the core's ad service shows; without either nothing
// is shown and the answer comes at once.
class InterstitialsPort : public IInterstitials {
 public:
  bool ShouldShow() const override {
    InterstitialManager* pacing = InterstitialManager::Instance();
    // Without the pacing manager the answer is no, so nothing is shown before it exists.
    return pacing && pacing->ShouldShow("");
  }
  void Show(const std::string& placement, std::function<void(bool)> done) override {
    ZK::Ads::AdService* ads = QuandorAdsServiceCreator::instance();
    ZK::Ads::IInterstitialHandler* handler = ads ? ads->Interstitial() : nullptr;
    if (!handler) {
      // False reports that nothing was shown. The callback is optional here, hence the test before
      // calling it.
      if (done) done(false);
      return;
    }
    // From here the handler owns the callback, and this method must not call it as well.
    handler->Show(placement, std::move(done));
  }
};

class BannerPort : public IBannerManager {
 public:
  float bottomOffset() const override { return BannerManager::BottomOffset(); }
  float topOffset() const override { return BannerManager::TopOffset(); }
};

// Re-raises the economy's unlock event as gameplay's own. The type crosses as a plain 32-bit
// number, so gameplay needs no economy enum; world and slot ids pass through unchanged.
void ForwardUnlock(UnlockRewardDataType data) {
  UnlockRewards::UnlockRewardGiven.Raise(
      UnlockRewardGrant{static_cast<std::int32_t>(data.unlockType), data.worldID, data.slotID});
}

// The ports keep bare pointers to these members, so the object must stay in place for as long as
// they are installed.
struct Connections {
  MusicPort music;
  SamplerPort sampler;
  AudioAnalyticsPort audioAnalytics;
  RunEventsPort runEvents;
  FeedbackQueuePort feedbacks;
  RewardsPort rewards;
  RewardFactoryPort rewardFactory;
  WalletPort wallet;
  InterstitialsPort interstitials;
  RewardedVideoPaymentsPort rewardedVideoPayments;
  BannerPort banners;
  BonusLetterGate bonusLetters;
};

// Built on first use and kept until the program ends. Connecting and disconnecting both come here,
// so they work with the same addresses.
Connections& All() {
  static Connections connections;
  return connections;
}

}  // namespace

void ConnectNeighbours() {
  Connections& c = All();
  Port<IGameMusic>::Install(&c.music);
  // The sampler is a plain slot on PlayerAudio and not a Port, so it has its own way of being set
  // and cleared.
  PlayerAudio::SetSampler(&c.sampler);
  Port<IAudioStateAnalytics>::Install(&c.audioAnalytics);
  Port<IRunEvents>::Install(&c.runEvents);
  Port<IFeedbackQueue>::Install(&c.feedbacks);
  Port<IRunRewards>::Install(&c.rewards);
  Port<IRunRewardFactory>::Install(&c.rewardFactory);
  // The same wallet object goes into both ports; a new wallet interface needs its own line here
  // and in DisconnectNeighbours.
  Port<IBonusLetterWallet>::Install(&c.wallet);
  Port<IBonusLetterSpending>::Install(&c.wallet);
  Port<IInterstitials>::Install(&c.interstitials);
  Port<IRewardedVideoPayments>::Install(&c.rewardedVideoPayments);
  Port<IBannerManager>::Install(&c.banners);
  Port<IBonusLetterGate>::Install(&c.bonusLetters);
  UnlockRewardAsset::UnlockRewardGiven.AddListener(ZK::Callback<UnlockRewardDataType>{&ForwardUnlock});
  ConnectCards();
  ConnectAnalytics();
  ConnectPresentationNeighbours();
  ConnectFloatingTexts();
  ConnectProgression();
  ConnectChallenges();
  ConnectGameEvents();
  ConnectRewards();
}

// Mirrors ConnectNeighbours entry by entry. Whatever is added there must be removed here, or it
// stays connected after a test.
void DisconnectNeighbours() {
  Connections& c = All();
  Port<IGameMusic>::Uninstall(&c.music);
  // Cleared only while it is still ours, so a sampler that someone else has set since then is
  // kept.
  if (PlayerAudio::sampler() == &c.sampler) PlayerAudio::SetSampler(nullptr);
  Port<IAudioStateAnalytics>::Uninstall(&c.audioAnalytics);
  Port<IRunEvents>::Uninstall(&c.runEvents);
  Port<IFeedbackQueue>::Uninstall(&c.feedbacks);
  Port<IRunRewards>::Uninstall(&c.rewards);
  Port<IRunRewardFactory>::Uninstall(&c.rewardFactory);
  Port<IBonusLetterWallet>::Uninstall(&c.wallet);
  Port<IBonusLetterSpending>::Uninstall(&c.wallet);
  Port<IInterstitials>::Uninstall(&c.interstitials);
  Port<IRewardedVideoPayments>::Uninstall(&c.rewardedVideoPayments);
  Port<IBannerManager>::Uninstall(&c.banners);
  Port<IBonusLetterGate>::Uninstall(&c.bonusLetters);
  // Built from the same function as the callback added on connecting, which is what lets the event
  // find it.
  UnlockRewardAsset::UnlockRewardGiven.RemoveListener(ZK::Callback<UnlockRewardDataType>{&ForwardUnlock});
  DisconnectCards();
  DisconnectAnalytics();
  DisconnectPresentationNeighbours();
  DisconnectFloatingTexts();
  DisconnectProgression();
  DisconnectChallenges();
  DisconnectGameEvents();
  DisconnectRewards();
}

}  // namespace flipride
