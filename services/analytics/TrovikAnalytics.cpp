/*
 * Defines the game's analytics vocabulary: which event names, id parts and values each game
 * occurrence produces. Most senders assemble a list of parts and pass it through SendDesignParts
 * to AnalyticsHandler, while tutorials and endless runs also use progression events. Some
 * milestones and rewarded videos are additionally sent to the attribution service, and ad offers
 * to the ads service. Game state is read from managers that may be absent, so the helpers supply
 * fallbacks. Numbers that would give too many distinct ids are grouped into buckets, with the
 * exact number sent as the event's value.
 */
#include "services/analytics/TrovikAnalytics.h"

#include <exception>

#include "core/log/DevLog.h"
#include "core/time/DateTime.h"
#include "core/time/DeviceClock.h"
#include "core/util/ArgumentException.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/GameCardService.h"
#include "economy/cards/ICard.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/EndlessMode.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/RunTimer.h"
#include "gameplay/track/RoadChunkManager.h"
#include "gameplay/worlds/WorldManager.h"
#include "progression/challenges/BaseChallenge.h"
#include "progression/challenges/ChallengeManager.h"
#include "progression/events/BaseGameEvent.h"
#include "progression/events/BaseGameEventMode.h"
#include "services/analytics/AnalyticsHandler.h"
#include "services/analytics/AnalyticsServiceCreator.h"
#include "services/platform/PlatformServices.h"

namespace flipride {

namespace {

using Handler = Trovik2Analytics::AnalyticsHandler;

// The ending that challenge class names must carry; TryRemoveChallengeSuffixString cuts it off to
// get the short name used in events.
constexpr const char* kChallengeSuffix = "Challenge";

using ZK::CardSystem::CardType;

// The cosmetic kinds in the order their items-used events go out.
constexpr CardType kItemUsedOrder[] = {CardType::Vehicle, CardType::VehicleColor, CardType::VehicleDeath,
                                       CardType::VehicleLanding, CardType::VehicleTrail};

// "ItemUsed", type, id ("Random" when the kind is picked at random) and
// rarity of the selected card of the kind; none when the card is not in the
// collections.
std::vector<std::string> ItemUsedParts(const GameCardService& service, CardType type) {
  const ZK::CardSystem::CardID id = service.GetSelectedCardID(type);
  const ZK::CardSystem::ICard* card = nullptr;
  // The lookup reports a missing card by throwing. Catching it here turns the failure into an
  // empty list, so one bad selection does not stop the reports for the other kinds.
  try {
    card = &ZK::CardSystem::CardIDMath::GetCard(id);
  } catch (const std::exception&) {
    ZK::DevLog::LogError(Handler::LOG_CATEGORY, "No card {0} for the items used", ZK::CardSystem::CardIDName(id));
    return {};
  }
  return {"ItemUsed", ZK::CardSystem::CardTypeName(type),
          service.IsCardTypeRandom(type) ? "Random" : ZK::CardSystem::CardIDName(id),
          engine::EnumNameOrNumber(card->Rarity())};
}

// Names the world from the mode itself: an endless mode with world 3 gives "world3", any other
// mode gives "world" followed by its unique name.
std::string WorldOf(const BaseMode& mode) {
  if (const auto* endless = dynamic_cast<const EndlessMode*>(&mode))
    return "world" + std::to_string(endless->WorldID());
  return "world" + mode.UniqueName();
}

// Unlike WorldOf this asks the world manager, for callers that have no mode at hand. Without a
// manager the result is "world0".
std::string CurrentWorld() {
  const WorldManager* worlds = WorldManager::Instance();
  return "world" + std::to_string(worlds ? worlds->CurrentWorldIndex() : 0);
}

// The comparison is exact, including letter case; text other than these three becomes Undefined
// and is still sent.
GAProgressionStatus StatusOf(const std::string& status) {
  if (status == "Start") return GAProgressionStatus::Start;
  if (status == "Complete") return GAProgressionStatus::Complete;
  if (status == "Fail") return GAProgressionStatus::Fail;
  return GAProgressionStatus::Undefined;
}

// The nearest multiple of step at or below value: 137 with step 25 leaves a remainder of 12 and
// gives 125. This holds for values from 0 up; the bucket methods return smaller ones before
// calling it.
std::int64_t RoundDown(std::int64_t value, std::int64_t step) { return value - value % step; }

// Empty when no chunk is current or the game manager is of another type.
std::string CurrentChunkId(const RunState& runState) {
  const auto* manager = dynamic_cast<const GameManager*>(runState.GameManager());
  RoadChunkManager* road = manager ? manager->RoadChunkManager() : nullptr;
  Chunk* chunk = road ? road->CurrentChunk() : nullptr;
  return chunk ? chunk->ID() : std::string();
}

std::string TypeName(TrovikAnalytics::RewardedVideoType type) { return engine::EnumNameOrNumber(type); }

}  // namespace

std::int32_t TrovikAnalytics::SessionID() {
  // The creator's pointer is null once the service is gone, and the session then reads as 0.
  const ZK::Analytics::AnalyticsService* service = AnalyticsServiceCreator::instance();
  return service ? service->SessionCount() : 0;
}

std::map<std::string, std::string> TrovikAnalytics::CreateKeyValuePairing(const std::vector<std::string>& pairs) {
  std::map<std::string, std::string> map;
  // Items alternate between key and value. The bound i + 1 drops a key without a value at the end,
  // and a repeated key keeps its last value.
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) map[pairs[i]] = pairs[i + 1];
  return map;
}

std::optional<std::string> TrovikAnalytics::TryRemoveChallengeSuffixString(const std::string& name) {
  const std::string suffix = kChallengeSuffix;
  // A name with another ending gives no value, so callers can tell it from the name "Challenge"
  // itself, which gives an empty string.
  if (!name.ends_with(suffix)) return std::nullopt;
  return name.substr(0, name.size() - suffix.size());
}

// The index is used as it comes, so index 0 is "Tier0".
std::string TrovikAnalytics::GetRvRewardTrackTier(std::uint32_t index) { return "Tier" + std::to_string(index); }

// Steps widen as the score grows: 7 stays "7", 57 gives "50", 199 gives "175" and 399 gives "350".
// From 400 on everything shares "400", which keeps the number of distinct event ids bounded for
// scores from 0 up.
std::string TrovikAnalytics::ScoreBucket(std::int64_t v) {
  if (v < 10) return std::to_string(v);
  if (v < 100) return std::to_string(RoundDown(v, 10));
  if (v < 200) return std::to_string(RoundDown(v, 25));
  if (v < 400) return std::to_string(RoundDown(v, 50));
  return "400";
}

// Currency uses fewer steps than the score: 9 stays "9", 57 gives "50", and 100 or more gives
// "100".
std::string TrovikAnalytics::SoftBucket(std::int64_t v) {
  if (v <= 9) return std::to_string(v);
  if (v < 100) return std::to_string(RoundDown(v, 10));
  return "100";
}

// Takes seconds. 59 gives "50", 119 gives "100", 200 gives "180" and 479 gives "420"; from eight
// minutes on the bucket is "480". Each limit is a multiple of the next range's step, so no bucket
// reaches back across a limit.
std::string TrovikAnalytics::TimeBucket(std::int64_t v) {
  if (v <= 9) return std::to_string(v);
  if (v < 60) return std::to_string(RoundDown(v, 10));
  if (v < 120) return std::to_string(RoundDown(v, 20));
  if (v < 240) return std::to_string(RoundDown(v, 30));
  if (v < 480) return std::to_string(RoundDown(v, 60));
  return "480";
}

void TrovikAnalytics::SendAttribution(const std::string& name, const std::map<std::string, std::string>& values) {
  PlatformServices::Current().attribution().SendEvent(name, values);
}

// The common exit for events without a value; the ones that carry a number call the handler
// directly.
void TrovikAnalytics::SendDesignParts(const std::vector<std::string>& parts) { Handler::SendDesignEvent(parts); }

void TrovikAnalytics::SendDesignEvent(const std::string& eventId) { Handler::SendDesignEvent(eventId); }

void TrovikAnalytics::SendProgressionEvent(const std::string& status, const std::string& progression01,
                                           const std::string& progression02) {
  Handler::SendProgressionEvent(StatusOf(status), progression01, progression02);
}

// ---- tutorials ----

void TrovikAnalytics::SendTutorialsStart(const std::string& id) { SendProgressionEvent("Start", "Tutorials", id); }

void TrovikAnalytics::SendTutorialsComplete(const std::string& id) {
  // Completion is also an attribution event, with the tutorial id as its content; starting and
  // skipping send the progression event alone.
  SendAttribution(AF_TUTORIAL_COMPLETION, CreateKeyValuePairing({"af_content", id}));
  SendProgressionEvent("Complete", "Tutorials", id);
}

void TrovikAnalytics::SendTutorialsSkipped(const std::string& id) {
  // Skipping uses the status Complete under a separate first level, so skipped tutorials do not
  // mix with finished ones under "Tutorials".
  SendProgressionEvent("Complete", "TutorialsSkipped", id);
}

// ---- runs ----

void TrovikAnalytics::SendEndlessModeStart(const BaseMode& mode) {
  SendProgressionEvent("Start", "Endless", WorldOf(mode));
  // Each endless start also counts as an attempt at the challenges slotted at that moment.
  SendChallengeAttempt();
}

void TrovikAnalytics::SendChallengeAttempt() {
  const ChallengeManager* challenges = ChallengeManager::Instance();
  if (!challenges) return;
  // One event per slotted challenge, so a start with three slotted challenges sends three.
  for (const BaseChallenge* challenge : challenges->GetSlottedChallenges()) {
    SendDesignParts({"ChalAttempt", challenge->UniqueID().ToString()});
  }
}

void TrovikAnalytics::SendEndlessModeFinish(const BaseMode& mode, const RunState& runState) {
  SendProgressionEvent("Complete", "Endless", WorldOf(mode));
  SendEndlessStats(runState);
}

void TrovikAnalytics::SendEndlessStats(const RunState& runState) {
  const StatisticsTrackerState* stats = runState.StatTracker();
  // Missing statistics or a missing timer count as 0, so the three events below go out in any
  // case.
  const std::int64_t score = stats ? stats->Score() : 0;
  const std::int64_t soft = stats ? stats->SoftCurrency() : 0;
  const RunTimer* timer = runState.RunTimer();
  // The cast drops the fraction: 59.9 seconds become 59 and fall into the bucket "50".
  const auto seconds = static_cast<std::int64_t>(timer ? timer->GetElapsedTime(true).TotalSeconds() : 0.0);
  const std::string world = CurrentWorld();
  // The exact number travels as the value and its bucket as the last id part: a score of 137 is
  // sent as value 137 with "125".
  Handler::SendDesignEvent(static_cast<double>(score), {"Endless", "Score", world, ScoreBucket(score)});
  Handler::SendDesignEvent(static_cast<double>(soft), {"Endless", "Soft", world, SoftBucket(soft)});
  Handler::SendDesignEvent(static_cast<double>(seconds), {"Endless", "Time", world, TimeBucket(seconds)});
}

void TrovikAnalytics::SendEndlessModeDeath(const BaseMode& mode, const RunState& runState) {
  SendProgressionEvent("Fail", "Endless", WorldOf(mode));
  // Pairs the failed run with the chunk the player was on; the id is empty if there is no current
  // chunk.
  SendDesignParts({"Chunks", "Deaths", CurrentChunkId(runState)});
}

void TrovikAnalytics::SendItemUsed() {
  const GameCardService* service = GameCardService::Instance();
  if (!service) return;
  for (CardType type : kItemUsedOrder) {
    const std::vector<std::string> parts = ItemUsedParts(*service, type);
    // An empty list means that the card was not found, which has been logged already; just this
    // kind is left out.
    if (!parts.empty()) SendDesignParts(parts);
  }
}

// ---- revive offers ----

void TrovikAnalytics::SendNoReviveIncentiveOffered() { SendDesignParts({REVIVE_INCENTIVE, "NoneOffered"}); }
void TrovikAnalytics::SendNoReviveIncentiveUsed() { SendDesignParts({REVIVE_INCENTIVE, "NoneUsed"}); }
void TrovikAnalytics::SendReviveBonusOffered() { SendDesignParts({REVIVE_INCENTIVE, "BonusLetterOffered"}); }
void TrovikAnalytics::SendReviveBonusUsed() { SendDesignParts({REVIVE_INCENTIVE, "BonusLetterUsed"}); }
void TrovikAnalytics::SendReviveHighScoreOffered() { SendDesignParts({REVIVE_INCENTIVE, "HighScoreOffered"}); }
void TrovikAnalytics::SendReviveHighScoreUsed() { SendDesignParts({REVIVE_INCENTIVE, "HighScoreUsed"}); }

void TrovikAnalytics::SendReviveChallengeOffered(const std::string& className) {
  SendChallengeIncentive("ChalRunOffered", className);
}

void TrovikAnalytics::SendReviveChallengeUsed(const std::string& className) {
  SendChallengeIncentive("ChalRunUsed", className);
}

// Shared by the offered and the used report, which differ in the middle part. A class name
// "JumpChallenge" ends the event id with "Jump"; a name without the suffix is logged and sends
// nothing.
void TrovikAnalytics::SendChallengeIncentive(const std::string& what, const std::string& className) {
  const std::optional<std::string> shortName = TryRemoveChallengeSuffixString(className);
  if (!shortName) {
    ZK::DevLog::LogError(Handler::LOG_CATEGORY, "Challenge script name did not end in Challenge, please correct.");
    return;
  }
  SendDesignParts({REVIVE_INCENTIVE, what, *shortName});
}

void TrovikAnalytics::SendReviveSendRewardedVideoRewarded(const BaseMode* mode) {
  // A null mode fails the cast as well, so a revive without a mode is reported as a world revive.
  const auto* eventMode = dynamic_cast<const BaseGameEventMode*>(mode);
  if (!eventMode) {
    SendRewardedVideoRewarded(RewardedVideoType::ReviveWorld, "");
    return;
  }
  const BaseGameEvent* event = eventMode->GameEvent();
  // An event mode without its event still reports the revive, with an empty id.
  SendRewardedVideoRewarded(RewardedVideoType::ReviveEvent, event ? event->UniqueID().ToString() : std::string());
}

// ---- ads ----

void TrovikAnalytics::SendRewardedVideoOffered(RewardedVideoType type, const std::string& /*id*/) {
  // An offer reaches attribution and the ads service but sends no design event; both use the same
  // type name as placement.
  SendAttribution(AF_REWARDED_OPPORTUNITY, CreateKeyValuePairing({"placement_name", TypeName(type)}));
  SendQuandorAdOffered(type);
}

void TrovikAnalytics::SendQuandorAdOffered(RewardedVideoType type) {
  PlatformServices::Current().ads().NotifyRewardedOpportunity(TypeName(type));
}

void TrovikAnalytics::SendRewardedVideoRewarded(RewardedVideoType type, const std::string& id) {
  // Sent before the type is examined, so it goes out for types that have no design event too,
  // including those that end in the exception below.
  SendAttribution(AF_REWARDED_SEEN, CreateKeyValuePairing({"placement_name", TypeName(type)}));
  const std::string rv = "RewardVideos";
  switch (type) {
    case RewardedVideoType::ReviveWorld:
      return SendDesignParts({rv, "ReviveWorld", CurrentWorld()});
    case RewardedVideoType::Lootbox:
      return SendDesignParts({rv, "ExtraChestCard"});
    case RewardedVideoType::DealRefresh:
      return SendDesignParts({rv, "RefreshRVUsed"});
    case RewardedVideoType::ChallengeRefresh:
      return SendDesignParts({rv, "RefreshChalTimer"});
    case RewardedVideoType::BonusMultiplier:
      return SendDesignParts({rv, "BonusRewardDouble"});
    case RewardedVideoType::RankUp:
      return SendDesignParts({rv, "RankUpRubyDouble"});
    case RewardedVideoType::RVRewardTrack:
      return SendDesignParts({rv, "RVTrackUsed"});
    case RewardedVideoType::LimitedOffer:
      // No design event from here; the limited offers have their own senders, which carry the
      // offer id.
      return;
    case RewardedVideoType::FreeRubyPack:
      return SendDesignParts({rv, "RVGift"});
    case RewardedVideoType::RVLootbox:
      return SendDesignParts({rv, "RV_Lootbox"});
    case RewardedVideoType::EventTicket:
      return SendDesignParts({rv, "FreeEventTicket"});
    case RewardedVideoType::ReviveEvent:
      // The one type that uses the id argument; the others ignore it.
      return SendDesignParts({rv, "ReviveEvent", id});
    case RewardedVideoType::RankMultiplier:
      // Leaves the switch and reaches the throw, as does a number outside the enum. The switch has
      // no default, so a compiler with that warning enabled can point out a newly added type.
      break;
  }
  throw ZK::ArgumentOutOfRangeException("type", TypeName(type),
                                        "Specified argument was out of the range of valid values.");
}

void TrovikAnalytics::SendInterstitialWatchedEndless() { SendDesignParts({"InterstitialWatched", "AfterEndless"}); }
void TrovikAnalytics::SendInterstitialWatchedLevel() { SendDesignParts({"InterstitialWatched", "AfterLevel"}); }

// ---- limited offers, shop, challenges, achievements, rank ----

void TrovikAnalytics::SendNewLimitedOfferPresented() { SendDesignParts({"LimitedOffer", "Offered"}); }
void TrovikAnalytics::SendNewLimitedOfferIgnored() { SendDesignParts({"LimitedOffer", "Ignored"}); }
void TrovikAnalytics::SendLimitedOfferUsed(const std::string& offerId) {
  SendDesignParts({"RewardVideos", "LimitedOfferUsed", offerId});
}
void TrovikAnalytics::SendLimitedOfferIgnored(const std::string& offerId) {
  SendDesignParts({"RewardVideos", "LimitedOfferIgnored", offerId});
}

void TrovikAnalytics::SendShopBought(const std::string& itemName, std::int32_t amount) {
  // Zero stands for a purchase without a quantity and sends no value: 5 cards give an event with
  // value 5, while a refresh gives one without.
  if (amount != 0) {
    Handler::SendDesignEvent(static_cast<double>(amount), {"ShopPurchase", itemName});
  } else {
    SendDesignParts({"ShopPurchase", itemName});
  }
}

void TrovikAnalytics::SendChallengeComplete(const std::string& challengeId, std::int32_t minutes) {
  // The minutes are the event's value, so they do not multiply the number of event ids.
  Handler::SendDesignEvent(static_cast<double>(minutes), {"ChalComplete", challengeId});
}

void TrovikAnalytics::SendChallengeCompleteInWorld(std::int32_t worldIndex, const std::string& className) {
  const std::optional<std::string> shortName = TryRemoveChallengeSuffixString(className);
  // Same rule as in SendChallengeIncentive: without the suffix there is no short name, and the
  // event is dropped with a log entry.
  if (!shortName) {
    ZK::DevLog::LogError(Handler::LOG_CATEGORY, "Challenge script name did not end in Challenge, please correct.");
    return;
  }
  SendDesignParts({"WorldRunSelect", "World" + std::to_string(worldIndex), *shortName});
}

void TrovikAnalytics::SendChallengeSkip(const std::string& challengeId, std::int32_t paymentOption) {
  // Options 4 and 2 are the ones reported, as "Hard" and "RV"; a skip paid in another way sends
  // nothing.
  if (paymentOption == 4) SendDesignParts({"ChalSkip", challengeId, "Hard"});
  if (paymentOption == 2) SendDesignParts({"ChalSkip", challengeId, "RV"});
}

void TrovikAnalytics::NewAchievementStepCompleted(const std::string& achievementId, std::int32_t step,
                                                  std::int32_t minutes) {
  // Here the minutes are part of the id and not the value, unlike in the rank and challenge
  // events.
  SendDesignParts({"AchievementStepCompleted", achievementId, std::to_string(step), std::to_string(minutes)});
}

void TrovikAnalytics::SendPlayerRank(std::int32_t rank, std::int32_t minutes) {
  // The rank goes to attribution as a named value; the design event below carries the rank in its
  // id and the minutes as its value.
  SendAttribution(AF_RANK_ACHIEVED, CreateKeyValuePairing({"rank_level", std::to_string(rank)}));
  Handler::SendDesignEvent(static_cast<double>(minutes), {"PlayerRank", std::to_string(rank)});
}

void TrovikAnalytics::SendPlayerPrestige(std::int32_t prestige, std::int32_t minutes) {
  Handler::SendDesignEvent(static_cast<double>(minutes), {"PlayerPrestigePoints", std::to_string(prestige)});
}

// ---- worlds and events ----

void TrovikAnalytics::SendWorldProgression(std::int32_t world, std::int32_t percentage) {
  // Rounded down to tens from 10 to 100, so 57 becomes 50. Values below 10 or above 100 pass
  // unchanged, so 3 and 7 count as separate steps.
  const std::int32_t value = percentage >= 10 && percentage <= 100 ? percentage - percentage % 10 : percentage;
  WorldManager* worlds = WorldManager::Instance();
  // Without a manager nothing is remembered, and -1 lets any value from 0 up through.
  const std::int32_t last = worlds ? worlds->GetLastSentProgression(world) : -1;
  // Progress is reported only when it rises: after 57 has been sent as 50, a later 59 is also 50
  // and stops here, as would a lower percentage.
  if (last >= value) return;
  SendDesignParts({"World" + std::to_string(world) + "Progression", std::to_string(value)});
  // Recorded in its rounded form, the form the check above compares with.
  if (worlds) worlds->SetLastSentProgression(world, value);
}

void TrovikAnalytics::NewEventStarted(const std::string& type, const std::string& eventId) {
  SendDesignParts({"EventNew", type, eventId});
}
void TrovikAnalytics::NewEventClaimed(const std::string& type, const std::string& eventId) {
  SendDesignParts({"EventNewClaim", type, eventId});
}
void TrovikAnalytics::EventFirstStart(const std::string& type, const std::string& eventId) {
  SendDesignParts({"EventFirstStart", type, eventId});
}
void TrovikAnalytics::EventTabUnlocked() { SendDesignParts({"EventTabUnlocked"}); }
void TrovikAnalytics::EventTabFirstOpen() { SendDesignParts({"EventTabFirstOpen"}); }
void TrovikAnalytics::EventRunStart(const std::string& type, const std::string& eventId) {
  SendDesignParts({"EventRunStart", type, eventId});
}
void TrovikAnalytics::LevelEventRunStart(const std::string& levelId, const std::string& difficulty) {
  SendDesignParts({"EventLevelStarted", levelId, difficulty});
}
void TrovikAnalytics::LevelEventRunEnd(const std::string& levelId, bool won, const std::string& difficulty,
                                       std::int32_t attempts) {
  // The outcome, difficulty and number of attempts are all id parts, so each combination is a
  // separate event.
  SendDesignParts({"EventLevelFinished", levelId, won ? "Won" : "Lost", difficulty, std::to_string(attempts)});
}
void TrovikAnalytics::EventFinalRank(const std::string& type, const std::string& eventId, std::int32_t rank) {
  SendDesignParts({"EventFinalRank", type, eventId, std::to_string(rank)});
}

// ---- cards ----

void TrovikAnalytics::SendGotDuplicate() { SendDesignParts({"GotDupe"}); }

void TrovikAnalytics::SendCameraModeOpen(CardType tab) {
  // The card kind goes in by name, as in the items-used events, so the two can be matched.
  SendDesignParts({"CameraModeOpen", ZK::CardSystem::CardTypeName(tab)});
}

void TrovikAnalytics::SendCameraModeShare(CardType tab) {
  SendDesignParts({"CameraModeShare", ZK::CardSystem::CardTypeName(tab)});
}

// ---- the rest ----

// The hour of the device's local clock, the clock the notifications are
// planned on.
void TrovikAnalytics::SendNotificationUsed(const std::string& data) {
  SendDesignParts({"NotificationUsed", data, std::to_string(ZK::DeviceClock::UtcNow().ToLocalTime().Hour())});
}
void TrovikAnalytics::SendRateUsPromptRequested() { SendDesignParts({"RateUsPrompt", "Requested"}); }
void TrovikAnalytics::SendBonusClaimIgnored() { SendDesignParts({"BonusSystem", "ClaimIgnored"}); }
void TrovikAnalytics::SendRvRewardTrackUnlocked(std::uint32_t index) {
  // The unlocked and the claimed event use the same tier name, so a tier's claims can be set
  // against its unlocks.
  SendDesignParts({"RvRewardTrack", "Unlocked", GetRvRewardTrackTier(index)});
}
void TrovikAnalytics::SendRvRewardTrackClaimed(std::uint32_t index) {
  SendDesignParts({"RvRewardTrack", "Claimed", GetRvRewardTrackTier(index)});
}
void TrovikAnalytics::SendAudioStateStartEvent(bool isMuted) {
  // Reports the mute state at the start, while the sender below reports a change; both write the
  // flag as text because id parts are strings.
  SendDesignParts({"PlayingWithAudio", "StartedMuted", isMuted ? "true" : "false"});
}
void TrovikAnalytics::SendAudioStateChangedEvent(bool isMuted) {
  SendDesignParts({"PlayingWithAudio", "MuteStateChanged", isMuted ? "true" : "false"});
}
void TrovikAnalytics::SendGBAEgg() { SendDesignParts({"EasterEggOn", "GBA"}); }
void TrovikAnalytics::SendInitialDEgg() { SendDesignParts({"EasterEggOn", "InitialD"}); }
void TrovikAnalytics::SendMinutesPlayedEvent(std::int32_t minute) {
  SendDesignParts({"MinutesPlayed", std::to_string(minute)});
}
void TrovikAnalytics::SendANR(const std::string& kind, double milliseconds) {
  // The duration is the value, so the id depends on the kind alone: a warning at 4200 ms and one
  // at 4800 ms share one event id.
  Handler::SendDesignEvent(milliseconds, {"ANR", kind});
}

}  // namespace flipride
