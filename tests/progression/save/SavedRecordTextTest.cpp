// Each progression record read from its stored text and written back. The
// texts are fixed here, not made by the serializer under test, so a renamed,
// swapped or reordered field changes what a player's save holds and fails.
#include <gtest/gtest.h>

#include <string>

#include "core/lifecycle/LifecycleTestSupport.h"
#include "core/save/SaveDataWrapper.h"
#include "core/save/SaveTestSupport.h"
#include "core/save/SerializationUtility.h"
#include "progression/achievements/AchievementSaveData.h"
#include "progression/challenges/ChallengesSavedData.h"
#include "progression/dailylootbox/DailyLootboxSaveState.h"
#include "progression/events/GameEventCollection.h"
#include "progression/events/GameEventManager.h"
#include "progression/events/TicketCurrencySaveHandler.h"
#include "progression/events/level/LevelGameEvent.h"
#include "progression/rank/PlayerRankSavedData.h"
#include "progression/tracks/RVRewardTrackSaveHandler.h"

namespace flipride {
namespace {

using ZK::Serialization::SerializationUtility;

// The UTF-8 byte order mark. Stored puts it before each text it encodes, and the written text is
// expected to begin with the same three bytes, so the comparisons are exact from the first byte
// on.
const std::string kBom = "\xEF\xBB\xBF";

// Wraps a readable text the way a save holds it: mark and XML as bytes, the bytes as Base64. The
// version travels beside the text and not in it, so one text can be loaded as different versions.
ZK::SaveSystem::SaveDataWrapper Stored(const std::string& xml, std::int32_t version) {
  const std::string text = kBom + xml;
  return ZK::SaveSystem::SaveDataWrapper(SerializationUtility::ToStringBase64(ZK::Bytes(text.begin(), text.end())),
                                         version);
}

// Undoes only the Base64 step. The mark stays in the result, which is why callers compare with
// kBom plus the text.
std::string Written(const std::string& base64) {
  const ZK::Bytes bytes = SerializationUtility::FromStringBase64(base64);
  return std::string(bytes.begin(), bytes.end());
}

// Local dates are written with the zone's offset; the texts below are in UTC.
class SavedRecordTextTest : public lifecycletest::CoreTest {
 protected:
  // Built before the test body and released after it, so one zone covers both the reading and the
  // writing. In a zone two hours ahead, 2026-12-28T00:00:00+00:00 would be 02:00 local time and be
  // written with +02:00, and the text comparisons would fail.
  savetest::ScopedTimeZone utc_{"UTC0"};
};

// The texts have no white space between elements because they are compared character by character.
// Values that stand next to each other differ (3, 2, 17, 905), so two swapped fields show up in
// the getters. The card in the map is stored by name, not by number.
const std::string kPlayerRank =
    "<PlayerRankSaveState><currentRank>3</currentRank><lastPresentedRank>2</lastPresentedRank>"
    "<currentRankStars>17</currentRankStars><totalRankStars>905</totalRankStars>"
    "<lastPresentedRankInRewardTrack>1</lastPresentedRankInRewardTrack><hasSeenRewardTrack>true</hasSeenRewardTrack>"
    "<prestigeRank>4</prestigeRank><unclaimedPrestigeRewards>2</unclaimedPrestigeRewards>"
    "<rankCardMap><item><key><unsignedInt>2</unsignedInt></key><value><CardID>Currency_Hard</CardID></value></item>"
    "</rankCardMap></PlayerRankSaveState>";

// Version 2 needs no conversion: the rank and prestige settings are left unset, and the load must
// not mark the record dirty.
TEST_F(SavedRecordTextTest, PlayerRankVersionTwo) {
  PlayerRankSavedData saved;
  saved.LoadSaveDataWrapper(Stored(kPlayerRank, 2));
  ASSERT_NE(saved.State(), nullptr);
  EXPECT_FALSE(saved.IsDirtySaveData());
  EXPECT_EQ(saved.CurrentRank(), 3u);
  EXPECT_EQ(saved.LastPresentedRank(), 2u);
  EXPECT_EQ(saved.CurrentRankStars(), 17u);
  EXPECT_EQ(saved.TotalRankStars(), 905u);
  EXPECT_EQ(saved.LastPresentedRankInRewardTrack(), 1u);
  EXPECT_TRUE(saved.HasSeenRewardTrack());
  EXPECT_EQ(saved.PrestigeRank(), 4u);
  EXPECT_EQ(saved.UnclaimedPrestigeRewards(), 2);
  ZK::CardSystem::CardID card{};
  EXPECT_TRUE(saved.TryGetCardIDForRank(2, card));
  EXPECT_EQ(card, ZK::CardSystem::CardID::Currency_Hard);
  EXPECT_EQ(Written(saved.Serialize()), kBom + kPlayerRank);
}

TEST_F(SavedRecordTextTest, PlayerRankVersionOneAtTheLastRankIsWrittenAsVersionTwo) {
  PlayerRankSettings settings;
  // Ranks count from 0, so with four ranks the stored rank 3 is the last one.
  settings.maxRank = 4;
  PrestigeSettings prestige;
  // At 20 stars for a prestige rank, the 105 stored stars make 5 prestige ranks (100 stars) with 5
  // stars left over.
  prestige.prestigeStarRequirement = 20;
  PlayerRankSavedData saved;
  // Both pointers are set before the load, since converting the old record depends on the last
  // rank and on the star requirement. The record keeps the addresses, so the settings are declared
  // before it and outlive it.
  saved.playerRankSettings = &settings;
  saved.prestigeSettings = &prestige;
  // A version-1 record knows nothing of prestige: the last rank kept every star.
  saved.LoadSaveDataWrapper(Stored(
      "<PlayerRankSaveState><currentRank>3</currentRank><lastPresentedRank>3</lastPresentedRank>"
      "<currentRankStars>105</currentRankStars><totalRankStars>400</totalRankStars>"
      "<lastPresentedRankInRewardTrack>3</lastPresentedRankInRewardTrack><hasSeenRewardTrack>true</hasSeenRewardTrack>"
      "</PlayerRankSaveState>",
      1));
  ASSERT_NE(saved.State(), nullptr);
  EXPECT_TRUE(saved.IsDirtySaveData());
  // The 5 prestige ranks count as 5 unclaimed rewards as well, while the total of 400 stars is
  // left alone. The card map, which the old text lacks, is written as an empty element.
  EXPECT_EQ(Written(saved.Serialize()),
            kBom +
                "<PlayerRankSaveState><currentRank>3</currentRank><lastPresentedRank>3</lastPresentedRank>"
                "<currentRankStars>5</currentRankStars><totalRankStars>400</totalRankStars>"
                "<lastPresentedRankInRewardTrack>3</lastPresentedRankInRewardTrack>"
                "<hasSeenRewardTrack>true</hasSeenRewardTrack><prestigeRank>5</prestigeRank>"
                "<unclaimedPrestigeRewards>5</unclaimedPrestigeRewards><rankCardMap /></PlayerRankSaveState>");
}

// Conversion needs both version 1 and the last rank. Each case misses one of the two: version 0 at
// rank 3, which is the last, and version 1 at rank 2, which is not. The 105 stars must stay 105 in
// both.
TEST_F(SavedRecordTextTest, OlderPlayerRankRecordsOffTheConvertedCaseLoadUnchanged) {
  PlayerRankSettings settings;
  settings.maxRank = 4;
  PrestigeSettings prestige;
  prestige.prestigeStarRequirement = 20;
  struct Case {
    std::int32_t version;
    std::uint32_t rank;
  };
  for (const Case& c : {Case{0, 3}, Case{1, 2}}) {
    SCOPED_TRACE(c.version);
    const std::string rank = std::to_string(c.rank);
    // The same string goes into the loaded text and the expected one, so a changed old field can't
    // go unnoticed.
    const std::string fields = "<currentRank>" + rank + "</currentRank><lastPresentedRank>" + rank +
                               "</lastPresentedRank><currentRankStars>105</currentRankStars>"
                               "<totalRankStars>400</totalRankStars><lastPresentedRankInRewardTrack>" +
                               rank + "</lastPresentedRankInRewardTrack><hasSeenRewardTrack>false</hasSeenRewardTrack>";
    PlayerRankSavedData saved;
    saved.playerRankSettings = &settings;
    saved.prestigeSettings = &prestige;
    saved.LoadSaveDataWrapper(Stored("<PlayerRankSaveState>" + fields + "</PlayerRankSaveState>", c.version));
    ASSERT_NE(saved.State(), nullptr);
    EXPECT_TRUE(saved.IsDirtySaveData()) << "written again in the current version";
    EXPECT_EQ(Written(saved.Serialize()),
              kBom + "<PlayerRankSaveState>" + fields +
                  "<prestigeRank>0</prestigeRank><unclaimedPrestigeRewards>0</unclaimedPrestigeRewards>"
                  "<rankCardMap /></PlayerRankSaveState>");
  }
}

const std::string kDailyLootbox =
    "<DailyLootboxSaveState><hasLastLootboxToClaim>true</hasLastLootboxToClaim><lastLootboxXp>40</lastLootboxXp>"
    "<xp>12</xp><day>2026-12-28T00:00:00+00:00</day><lastSeenLevel>2</lastSeenLevel></DailyLootboxSaveState>";

TEST_F(SavedRecordTextTest, DailyLootboxVersionOne) {
  DailyLootboxSaveHandler saved;
  saved.LoadSaveDataWrapper(Stored(kDailyLootbox, 1));
  ASSERT_NE(saved.State(), nullptr);
  EXPECT_TRUE(saved.HasLastLootboxToClaim());
  EXPECT_EQ(saved.LastLootboxXP(), 40u);
  EXPECT_EQ(saved.XP(), 12u);
  // Equal only because the fixture's zone is UTC: the +00:00 in the text then names the same
  // midnight in local time.
  EXPECT_EQ(saved.Day(), ZK::DateTime(2026, 12, 28, 0, 0, 0, ZK::DateTimeKind::Local));
  EXPECT_EQ(saved.LastSeenLevel(), 2);
  EXPECT_EQ(Written(saved.Serialize()), kBom + kDailyLootbox);
}

// Dates take three forms here: Z for a UTC time, +00:00 for a local one, and no suffix for
// 0001-01-01T00:00:00, which carries no zone. Each must come back in its own form, so the kind of
// a date has to survive the load as well as its value. The flip counts add up: 20 + 6 + 3 + 1 + 0
// = 30.
const std::string kChallenges =
    "<ChallengesSaveState><challengesStarted>7</challengesStarted><totalChallengesClaimed>5</totalChallengesClaimed>"
    "<states><item><key><string>CH_Flips</string></key><value><BaseChallengeSaveState>"
    "<currentChallengeState>Claimed</currentChallengeState><assignedSlot>1</assignedSlot><start>4</start>"
    "<current>9</current><goal>12</goal><startTime>2026-12-27T10:00:00Z</startTime><runsSinceStart>3</runsSinceStart>"
    "<hasSentSkipOfferedEvent>true</hasSentSkipOfferedEvent><completeTime>2026-12-27T11:30:00Z</completeTime>"
    "<lockoutTime><ticks>36000000000</ticks></lockoutTime><worldIndex>2</worldIndex></BaseChallengeSaveState></value></item></states>"
    "<lastTimedDifficultyReset>0001-01-01T00:00:00</lastTimedDifficultyReset><playerPerformance>"
    "<scoreTotal>900</scoreTotal><softCurrencyTotal>60</softCurrencyTotal><flipsTotal>30</flipsTotal>"
    "<singleFlipsTotal>20</singleFlipsTotal><doubleFlipsTotal>6</doubleFlipsTotal><tripleFlipsTotal>3</tripleFlipsTotal>"
    "<quadrupleFlipsTotal>1</quadrupleFlipsTotal><quintupleFlipsTotal>0</quintupleFlipsTotal>"
    "<perfectLandingsTotal>8</perfectLandingsTotal><runs>3</runs></playerPerformance>"
    "<challengesStartedToday>0</challengesStartedToday><maxSlotUnlocked>2</maxSlotUnlocked>"
    "<lastAdChallengeResetTime>0001-01-01T00:00:00</lastAdChallengeResetTime>"
    "<challengesCompletedToday>4</challengesCompletedToday>"
    "<challengesCompletedRefreshTime>2026-12-28T00:00:00+00:00</challengesCompletedRefreshTime>"
    "</ChallengesSaveState>";

TEST_F(SavedRecordTextTest, ChallengesVersionOne) {
  ChallengesSavedData saved;
  saved.LoadSaveDataWrapper(Stored(kChallenges, 1));
  ASSERT_NE(saved.State(), nullptr);
  const ChallengesSaveState& state = *saved.State();
  EXPECT_EQ(state.challengesStarted, 7);
  EXPECT_EQ(state.totalChallengesClaimed, 5);
  EXPECT_EQ(state.maxSlotUnlocked, 2);
  EXPECT_EQ(state.challengesCompletedToday, 4);
  EXPECT_EQ(state.playerPerformance.scoreTotal, 900);
  EXPECT_EQ(state.playerPerformance.perfectLandingsTotal, 8);
  ASSERT_EQ(state.states.size(), 1u);
  const BaseChallengeSaveState& flips = *state.states.begin()->second;
  EXPECT_EQ(flips.currentChallengeState, ChallengeState::Claimed);
  EXPECT_EQ(flips.assignedSlot, 1);
  EXPECT_EQ(flips.start, 4);
  EXPECT_EQ(flips.current, 9);
  EXPECT_EQ(flips.goal, 12);
  EXPECT_EQ(flips.runsSinceStart, 3);
  ASSERT_TRUE(flips.lockoutTime.has_value());
  // A tick is 100 nanoseconds, so 36,000,000,000 ticks are 3,600 seconds, one hour.
  EXPECT_EQ(flips.lockoutTime->Span(), ZK::TimeSpan::FromHours(1));
  EXPECT_EQ(flips.worldIndex, 2);
  // Fields with no check of their own above, such as the start and complete times and the separate
  // flip counts, are covered by this comparison alone.
  EXPECT_EQ(Written(saved.Serialize()), kBom + kChallenges);
}

const std::string kAchievements =
    "<AchievementsSaveData><achievements><item><key><string>ACH_Flips</string></key><value><BaseAchievementSaveState>"
    "<stepsCompleted>3</stepsCompleted><stepsClaimed>2</stepsClaimed><achievementProgress>140</achievementProgress>"
    "</BaseAchievementSaveState></value></item></achievements></AchievementsSaveData>";

TEST_F(SavedRecordTextTest, AchievementsVersionOne) {
  AchievementsSavedData saved;
  saved.LoadSaveDataWrapper(Stored(kAchievements, 1));
  ASSERT_NE(saved.State(), nullptr);
  ASSERT_EQ(saved.State()->achievements.size(), 1u);
  const BaseAchievementSaveState& flips = *saved.State()->achievements.begin()->second;
  EXPECT_EQ(flips.stepsCompleted, 3u);
  EXPECT_EQ(flips.stepsClaimed, 2u);
  EXPECT_EQ(flips.achievementProgress, 140u);
  EXPECT_EQ(Written(saved.Serialize()), kBom + kAchievements);
}

const std::string kRVRewardTrack =
    "<RVRewardTrackSaveData><lastDayShown>2026-12-28T00:00:00+00:00</lastDayShown></RVRewardTrackSaveData>";

TEST_F(SavedRecordTextTest, RVRewardTrackVersionOne) {
  RVRewardTrackSaveHandler saved;
  saved.LoadSaveDataWrapper(Stored(kRVRewardTrack, 1));
  ASSERT_NE(saved.State(), nullptr);
  EXPECT_EQ(saved.State()->lastDayShown, ZK::DateTime(2026, 12, 28, 0, 0, 0, ZK::DateTimeKind::Local));
  EXPECT_EQ(Written(saved.Serialize()), kBom + kRVRewardTrack);
}

// The element name, spelling included, is part of the stored format; a differently spelled one
// would no longer match this text.
const std::string kTicketCurrency =
    "<TicketCurrencySaveData><lastTimeBellowMax>2026-12-28T09:30:00+00:00</lastTimeBellowMax></TicketCurrencySaveData>";

TEST_F(SavedRecordTextTest, TicketCurrencyVersionZero) {
  TicketCurrencySaveHandler& saved = Own<TicketCurrencySaveHandler>();
  saved.LoadSaveDataWrapper(Stored(kTicketCurrency, 0));
  ASSERT_NE(saved.State(), nullptr);
  EXPECT_EQ(saved.State()->lastTimeBellowMax, ZK::DateTime(2026, 12, 28, 9, 30, 0, ZK::DateTimeKind::Local));
  EXPECT_EQ(Written(saved.Serialize()), kBom + kTicketCurrency);
  saved.Shutdown();
}

TEST_F(SavedRecordTextTest, GameEventsVersionZero) {
  // The event's own record, as XML text inside the element.
  const std::string level =
      "&lt;LevelGameEventSaveData&gt;&lt;endDate&gt;2026-12-30T00:00:00+00:00&lt;/endDate&gt;&lt;isNew&gt;false"
      "&lt;/isNew&gt;&lt;runs&gt;0&lt;/runs&gt;&lt;currentLevelIndex&gt;1&lt;/currentLevelIndex&gt;&lt;shownCompleteIndex&gt;1"
      "&lt;/shownCompleteIndex&gt;&lt;levels&gt;&lt;LevelGameEventRunDefinition&gt;&lt;id&gt;L_03&lt;/id&gt;&lt;time&gt;41.5"
      "&lt;/time&gt;&lt;/LevelGameEventRunDefinition&gt;&lt;/levels&gt;&lt;/LevelGameEventSaveData&gt;";
  // The event's record sits in a string element, so its own markup is escaped and the outer reader
  // sees plain text. The key EV_Level says which event the text belongs to.
  const std::string record =
      "<GameEventSaveData><events><item><key><GameEventID>EV_Level</GameEventID></key><value><string>" + level +
      "</string></value></item></events><hasSeen>true</hasSeen>"
      "<lastTimeOffline>2026-12-28T21:15:00+00:00</lastTimeOffline><scoreGameEventLastScores><item><key><int>1</int>"
      "</key><value><ScoreGameEventLastScores><scores><int>120</int><int>340</int></scores></ScoreGameEventLastScores>"
      "</value></item></scoreGameEventLastScores></GameEventSaveData>";
  auto& event = Own<LevelGameEvent>();
  event.SetName("EV_Level");
  event.uniqueEventID = "EV_Level";
  GameEventCollection collection;
  collection.assets = {engine::Ref<BaseGameEvent>(&event)};
  // The collection is filled and initialized before the manager loads, because the load already
  // hands the event its stored text: the event's state is checked right after it, with no further
  // call.
  collection.Initialize();
  auto& manager = Own<GameEventManager>();
  manager.collection = &collection;
  manager.LoadSaveDataWrapper(Stored(record, 0));
  ASSERT_NE(manager.State(), nullptr);
  EXPECT_TRUE(manager.State()->hasSeen);
  ASSERT_NE(event.State(), nullptr);
  EXPECT_FALSE(event.State()->isNew);
  // The event writes its own state again, not the text it was read from.
  event.SetDirty();
  // Compared with the whole record, so the event's state must be serialized, escaped and put back
  // under its key exactly as it was stored.
  EXPECT_EQ(Written(manager.Serialize()), kBom + record);
  // The collection is a local of this test, so the manager is shut down while its pointer to it is
  // still good.
  manager.Shutdown();
}

}  // namespace
}  // namespace flipride
