/*
 * Adds the progression classes to the engine's type registry, each under a text name equal to its
 * C++ class name. RegisterProgressionTypes is the way in: it registers rank, track, upgrade and
 * daily lootbox types itself, then passes the same registry to the two local helpers for
 * challenges and achievements and to RegisterGameEventTypes for events. Managers are registered as
 * components, while settings, saved data, collections and the individual kinds are registered as
 * assets.
 */
#include "progression/RegisterProgressionTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "gameplay/run/RunState.h"
#include "progression/dailylootbox/DailyLootboxManager.h"
#include "progression/dailylootbox/DailyLootboxSaveState.h"
#include "progression/rank/PlayerRankManager.h"
#include "progression/rank/PlayerRankSavedData.h"
#include "progression/rank/PlayerRankSettings.h"
#include "progression/rank/StandInRunRewardClaim.h"
#include "progression/tracks/RVRewardTrack.h"
#include "progression/tracks/RankTrack.h"
#include "progression/upgrade/SaveUpgradeManager.h"
#include "progression/achievements/AchievementKinds.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/challenges/ChallengeManager.h"
#include "progression/challenges/ChallengesCollection.h"
#include "progression/challenges/OtherChallengeKinds.h"
#include "progression/challenges/RunChallengeKinds.h"
#include "progression/events/RegisterGameEventTypes.h"

namespace flipride {

namespace {

// Local to this file, so challenge types reach a registry only through RegisterProgressionTypes. A
// new challenge kind needs a line of its own here, as nothing collects the classes automatically.
void RegisterChallengeTypes(engine::TypeRegistry& types) {
  // The text is written by hand beside the template argument, and the compiler does not compare
  // the two. A slip in the string still builds, but registers the class under another name.
  types.RegisterAsset<ChallengePlacement>("ChallengePlacement");
  types.RegisterAsset<ChallengeSlot>("ChallengeSlot");
  types.RegisterAsset<ChallengeManagerSettings>("ChallengeManagerSettings");
  types.RegisterAsset<ChallengesCollection>("ChallengesCollection");
  types.RegisterAsset<ChallengesSavedData>("ChallengesSavedData");
  // The one component among the challenge types; its settings, collection and saved data are
  // assets and go through the other call.
  types.RegisterComponent<ChallengeManager>("ChallengeManager");
  // From here on come the single challenge kinds, each registered as its own asset class so that a
  // file can name exactly the kind it holds.
  types.RegisterAsset<BeatHighScoreChallenge>("BeatHighScoreChallenge");
  types.RegisterAsset<CollectBonusLetterChallenge>("CollectBonusLetterChallenge");
  types.RegisterAsset<JumpScoreChallenge>("JumpScoreChallenge");
  types.RegisterAsset<LandFlipsChallenge>("LandFlipsChallenge");
  types.RegisterAsset<PerfectLandChallenge>("PerfectLandChallenge");
  types.RegisterAsset<PlayRunsChallenge>("PlayRunsChallenge");
  types.RegisterAsset<ScoreChallenge>("ScoreChallenge");
  types.RegisterAsset<SoftCurrencyChallenge>("SoftCurrencyChallenge");
  types.RegisterAsset<UpsideDownChallenge>("UpsideDownChallenge");
  types.RegisterAsset<UseRevivesChallenge>("UseRevivesChallenge");
  types.RegisterAsset<UnlockVehicleChallenge>("UnlockVehicleChallenge");
  types.RegisterAsset<OpenLootboxChallenge>("OpenLootboxChallenge");
  types.RegisterAsset<UpgradeCosmeticsChallenge>("UpgradeCosmeticsChallenge");
}

// Lists the concrete kinds only. EndlessStatisticAchievement, EndlessLandingAchievement and
// EndlessCannonLandingAchievement have pure virtual methods, so no object of them can be made and
// they have no line here.
void RegisterAchievementTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<AchievementsSavedData>("AchievementsSavedData");
  types.RegisterAsset<AchievementsCollection>("AchievementsCollection");
  types.RegisterAsset<AchievementSettings>("AchievementSettings");
  // The manager is a component, unlike the saved data, collection and settings above it.
  types.RegisterComponent<AchievementManager>("AchievementManager");
  // An achievement's file names its class under "type", so these strings must stay as they are
  // while files use them; renaming a class in C++ does not call for a new string.
  types.RegisterAsset<EndlessCollectBonusLetterAchievement>("EndlessCollectBonusLetterAchievement");
  types.RegisterAsset<EndlessJumpScoreAchievement>("EndlessJumpScoreAchievement");
  types.RegisterAsset<EndlessLandAfterCannonShot>("EndlessLandAfterCannonShot");
  types.RegisterAsset<EndlessLandFlipOnGravityFieldAchievement>("EndlessLandFlipOnGravityFieldAchievement");
  // The endings of these names differ: this one is plural, and the cannon kinds have no
  // "Achievement" at the end. The string follows the class name letter by letter.
  types.RegisterAsset<EndlessLandFlipsAchievements>("EndlessLandFlipsAchievements");
  types.RegisterAsset<EndlessLandFlipsAfterCannonShot>("EndlessLandFlipsAfterCannonShot");
  types.RegisterAsset<EndlessLandFlipsOnSpecialRoadAchievement>("EndlessLandFlipsOnSpecialRoadAchievement");
  types.RegisterAsset<EndlessLandOnGravityFieldAchievement>("EndlessLandOnGravityFieldAchievement");
  types.RegisterAsset<EndlessLandOnSpecialRoadAchievement>("EndlessLandOnSpecialRoadAchievement");
  types.RegisterAsset<EndlessPerfectLandAchievement>("EndlessPerfectLandAchievement");
  types.RegisterAsset<EndlessPlayRunsAchievement>("EndlessPlayRunsAchievement");
  types.RegisterAsset<EndlessScoreAchievement>("EndlessScoreAchievement");
  types.RegisterAsset<EndlessShatterGlassAchievement>("EndlessShatterGlassAchievement");
  types.RegisterAsset<EndlessSoftCurrencyAchievement>("EndlessSoftCurrencyAchievement");
  types.RegisterAsset<EndlessUpsideDownAchievement>("EndlessUpsideDownAchievement");
}

}  // namespace

// Rank, challenges, achievements and events register their assets and components here.
void RegisterProgressionTypes(engine::TypeRegistry& types) {
  // No call in this function uses the result of another; they share only the registry passed in.
  types.RegisterAsset<PlayerRankSettings>("PlayerRankSettings");
  types.RegisterAsset<PrestigeSettings>("PrestigeSettings");
  types.RegisterAsset<PlayerRankSavedData>("PlayerRankSavedData");
  types.RegisterComponent<PlayerRankManager>("PlayerRankManager");
  // Registered as a component like the managers, although its name does not end in Manager.
  types.RegisterComponent<StandInRunRewardClaim>("StandInRunRewardClaim");
  types.RegisterAsset<RankTrack>("RankTrack");
  types.RegisterAsset<RVRewardTrack>("RVRewardTrack");
  // The save handler is an asset class separate from its track, so each of the two has its own
  // entry.
  types.RegisterAsset<RVRewardTrackSaveHandler>("RVRewardTrackSaveHandler");
  types.RegisterComponent<SaveUpgradeManager>("SaveUpgradeManager");
  types.RegisterAsset<DailyLootboxSaveHandler>("DailyLootboxSaveHandler");
  types.RegisterComponent<DailyLootboxManager>("DailyLootboxManager");
  // The helpers receive the same registry, so their types end up beside the ones registered above.
  RegisterChallengeTypes(types);
  RegisterAchievementTypes(types);
  // Defined with the events, not in this file, so a new event type is added there and needs no
  // change here.
  RegisterGameEventTypes(types);
}

}  // namespace flipride
