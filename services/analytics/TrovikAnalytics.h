#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/cards/CardType.h"
#include "engine/asset/Fields.h"

namespace flipride {

class BaseMode;
class RunState;

// The game's analytics vocabulary: one operation per thing the game
// reports. Design and progression events go to the product-analytics
// service through the game analytics handler; five attribution events go to
// the attribution service; a rewarded-video opportunity is also told to the
// publisher's advertising SDK. Nothing is buffered. Main thread only.
class TrovikAnalytics {
 public:
  static constexpr const char* AF_ACHIEVEMENT_UNLOCKED = "af_achievement_unlocked";
  static constexpr const char* AF_TUTORIAL_COMPLETION = "af_tutorial_completion";
  static constexpr const char* AF_RANK_ACHIEVED = "af_rank_achieved";
  static constexpr const char* AF_REWARDED_OPPORTUNITY = "af_rewarded_opportunity";
  static constexpr const char* AF_REWARDED_SEEN = "af_rewarded_seen";
  static constexpr const char* MILESTONE = "Milestone";
  static constexpr const char* REVIVE_INCENTIVE = "ReviveIncentive";

  enum class RewardedVideoType : std::int32_t {
    ReviveWorld = 0,
    Lootbox = 1,
    DealRefresh = 2,
    ChallengeRefresh = 3,
    BonusMultiplier = 4,
    RankMultiplier = 5,
    RankUp = 6,
    RVRewardTrack = 7,
    LimitedOffer = 8,
    FreeRubyPack = 9,
    RVLootbox = 10,
    EventTicket = 11,
    ReviveEvent = 12,
  };
  ENGINE_MEMBER_ENUM_NAMES(RewardedVideoType, ReviveWorld, Lootbox, DealRefresh, ChallengeRefresh, BonusMultiplier,
                           RankMultiplier, RankUp, RVRewardTrack, LimitedOffer, FreeRubyPack, RVLootbox, EventTicket,
                           ReviveEvent)

  // The framework analytics service's session count; 0 before its
  // properties are loaded.
  static std::int32_t SessionID();
  // Pairs of (key, value) taken two at a time.
  static std::map<std::string, std::string> CreateKeyValuePairing(const std::vector<std::string>& pairs);
  // The name without a trailing "Challenge" (case-sensitive); none when it
  // does not end so.
  static std::optional<std::string> TryRemoveChallengeSuffixString(const std::string& name);
  static std::string GetRvRewardTrackTier(std::uint32_t index);

  // ---- end-of-run buckets (the raw value goes with each event) ----
  static std::string ScoreBucket(std::int64_t score);
  static std::string SoftBucket(std::int64_t soft);
  static std::string TimeBucket(std::int64_t seconds);

  // ---- tutorials ----
  static void SendTutorialsStart(const std::string& id);
  static void SendTutorialsComplete(const std::string& id);
  static void SendTutorialsSkipped(const std::string& id);

  // ---- runs ----
  static void SendEndlessModeStart(const BaseMode& mode);
  // The challenges of the running challenge manager, in slot order.
  static void SendChallengeAttempt();
  static void SendEndlessModeFinish(const BaseMode& mode, const RunState& runState);
  static void SendEndlessStats(const RunState& runState);
  static void SendEndlessModeDeath(const BaseMode& mode, const RunState& runState);
  // One "ItemUsed" event per cosmetic kind of the running card service.
  static void SendItemUsed();

  // ---- revive offers ----
  static void SendNoReviveIncentiveOffered();
  static void SendNoReviveIncentiveUsed();
  static void SendReviveBonusOffered();
  static void SendReviveBonusUsed();
  static void SendReviveHighScoreOffered();
  static void SendReviveHighScoreUsed();
  // The class name without "Challenge"; a name without it sends nothing and
  // logs an error.
  static void SendReviveChallengeOffered(const std::string& className);
  static void SendReviveChallengeUsed(const std::string& className);
  // A game-event mode reports ReviveEvent with its event's id; any other
  // mode, or none, ReviveWorld.
  static void SendReviveSendRewardedVideoRewarded(const BaseMode* mode);

  // ---- ads ----
  static void SendRewardedVideoOffered(RewardedVideoType type, const std::string& id);
  static void SendQuandorAdOffered(RewardedVideoType type);
  // RankMultiplier and unknown types throw ArgumentOutOfRangeException
  // naming "type", after the attribution event.
  static void SendRewardedVideoRewarded(RewardedVideoType type, const std::string& id);
  static void SendInterstitialWatchedEndless();
  static void SendInterstitialWatchedLevel();

  // ---- limited offers, shop, challenges, achievements, rank ----
  static void SendNewLimitedOfferPresented();
  static void SendNewLimitedOfferIgnored();
  static void SendLimitedOfferUsed(const std::string& offerId);
  static void SendLimitedOfferIgnored(const std::string& offerId);
  static void SendShopBought(const std::string& itemName, std::int32_t amount);
  static void SendChallengeComplete(const std::string& challengeId, std::int32_t minutes);
  static void SendChallengeCompleteInWorld(std::int32_t worldIndex, const std::string& className);
  // Payment Currency (4) sends "Hard", RewardedVideo (2) "RV", any other nothing.
  static void SendChallengeSkip(const std::string& challengeId, std::int32_t paymentOption);
  static void NewAchievementStepCompleted(const std::string& achievementId, std::int32_t step, std::int32_t minutes);
  static void SendPlayerRank(std::int32_t rank, std::int32_t minutes);
  static void SendPlayerPrestige(std::int32_t prestige, std::int32_t minutes);

  // ---- worlds and events ----
  static void SendWorldProgression(std::int32_t world, std::int32_t percentage);
  static void NewEventStarted(const std::string& type, const std::string& eventId);
  static void NewEventClaimed(const std::string& type, const std::string& eventId);
  static void EventFirstStart(const std::string& type, const std::string& eventId);
  static void EventTabUnlocked();
  static void EventTabFirstOpen();
  static void EventRunStart(const std::string& type, const std::string& eventId);
  static void LevelEventRunStart(const std::string& levelId, const std::string& difficulty);
  static void LevelEventRunEnd(const std::string& levelId, bool won, const std::string& difficulty,
                               std::int32_t attempts);
  static void EventFinalRank(const std::string& type, const std::string& eventId, std::int32_t rank);

  // ---- cards ----
  // An opened card was a duplicate: "GotDupe".
  static void SendGotDuplicate();
  // The collection's share mode opened on the tab of that card type; a share
  // screenshot went to the share sheet.
  static void SendCameraModeOpen(ZK::CardSystem::CardType tab);
  static void SendCameraModeShare(ZK::CardSystem::CardType tab);

  // ---- the rest ----
  static void SendNotificationUsed(const std::string& data);
  static void SendRateUsPromptRequested();
  static void SendBonusClaimIgnored();
  static void SendRvRewardTrackUnlocked(std::uint32_t index);
  static void SendRvRewardTrackClaimed(std::uint32_t index);
  static void SendAudioStateStartEvent(bool isMuted);
  static void SendAudioStateChangedEvent(bool isMuted);
  static void SendGBAEgg();
  static void SendInitialDEgg();
  static void SendMinutesPlayedEvent(std::int32_t minute);
  static void SendANR(const std::string& kind, double milliseconds);

  // A design event of parts (no value).
  static void SendDesignParts(const std::vector<std::string>& parts);
  static void SendDesignEvent(const std::string& eventId);
  // status is "Start", "Complete" or "Fail".
  static void SendProgressionEvent(const std::string& status, const std::string& progression01,
                                   const std::string& progression02);

 private:
  static void SendChallengeIncentive(const std::string& what, const std::string& className);
  static void SendAttribution(const std::string& name, const std::map<std::string, std::string>& values);
};

}  // namespace flipride
