/*
 * Follows stars through the rank manager: they fill ranks first and, at the last rank, prestiges,
 * and each rise pays rewards and raises signals. The fixture wires one manager to settings, saved
 * state, a rank track and a fake menu, while every granted reward leaves a line in the journal.
 * The constructor stops short of Initialize, so a test can still change settings or saved ranks
 * and then call it. Tests about track rewards also initialize the track after the manager. Further
 * tests load old or damaged saves and check the track's lookups.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveDataWrapper.h"
#include "engine/platform/Log.h"
#include "core/save/SerializationUtility.h"
#include "core/util/Port.h"
#include "economy/rewards/RewardTracks.h"
#include "economy/rewards/Rewards.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/rank/PlayerRankManager.h"
#include "progression/tracks/RankTrack.h"

namespace {

using flipride::PlayerRankManager;
using flipride::RankTrack;
using progressiontest::JournalReward;

// Stands in for the menu: a test switches it on with up, and shown keeps one "ID amount" entry for
// each reward it is asked to display. Grants go to the journal instead, so the two can be told
// apart.
class MenuUp : public flipride::IRankMenu {
 public:
  bool up = false;
  std::vector<std::string> shown;
  bool MenuExists() const override { return up; }
  void SpawnReward(const flipride::DirectedRewards& rewards) override {
    for (const auto& r : rewards) shown.push_back(r->ID() + " " + std::to_string(r->amount));
  }
};

// stars {3, 5}, four ranks, prestige every 18 stars paying P0, P1, P2 in turn;
// the rank track pays "Soft" at ranks 1 and 2 (two steps at rank 2).
class PlayerRankManagerTest : public ::testing::Test {
 protected:
  PlayerRankManagerTest() {
    rewards.assets.emplace();
    for (const char* kind : {"P0", "P1", "P2", "Currency_Soft", "Gift", "UnlockReward"}) {
      kinds.push_back(std::make_unique<JournalReward>(kind, journal));
      // The asset list gets plain pointers while kinds keeps ownership. Since kinds is declared
      // before rewards, it is destroyed after it.
      rewards.assets->emplace_back(kinds.back().get());
    }
    rewards.Initialize();
    settings.stars = {3, 5};
    settings.maxRank = 4;
    prestige.prestigeStarRequirement = 18;
    for (const char* kind : {"P0", "P1", "P2"}) {
      flipride::RewardDefinition reward;
      reward.SetID(kind);
      reward.amount = 1;
      prestige.possibleRewards.push_back(reward);
    }
    AddStep(1, 1, "Currency_Soft", 10);
    AddStep(2, 2, "Currency_Soft", 20);
    AddStep(2, 3, "Gift", 1);
    AddStep(4, 4, "UnlockReward", 1);
    // Applies to the step added last, so it has to follow the UnlockReward step directly.
    track.steps.back().extraData = "1;2;0";
    settings.rankUnlockId = ZK::RewardID("UnlockReward");
    track.SetName("RankTrack");
    tracks.assets = std::vector<engine::Ref<flipride::RewardTrack>>{&track};
    tracks.Initialize();
    // Starts the tracks without a record, so no step counts as claimed yet.
    tracks.LoadSaveDataWrapper(std::nullopt);
    saved.playerRankSettings = &settings;
    saved.prestigeSettings = &prestige;
    saved.CreateNewSaveData();
    manager->state = &saved;
    manager->rankTrack = &track;
    manager->fallbackSettings = &settings;
    manager->fallbackPrestigeSettings = &prestige;
  }

  // The required value is a rank counted from 0, the same count as CurrentRank: a step with 1 is
  // paid when the first rank-up happens.
  void AddStep(std::uint32_t required, std::uint32_t id, const char* reward, std::int32_t amount) {
    RankTrack::Step step;
    step.SetID(reward);
    step.amount = amount;
    step.required = required;
    step.id = id;
    step.index = id;
    track.steps.push_back(step);
  }

  // Members are built in this order and destroyed in reverse. The engine comes first, so it exists
  // when the last member creates its game object, and each port goes away before the object it
  // points to.
  engine::HeadlessEngine engine;
  std::vector<std::string> journal;
  std::vector<std::unique_ptr<JournalReward>> kinds;
  flipride::Rewards rewards;
  flipride::PlayerRankSettings settings;
  flipride::PrestigeSettings prestige;
  RankTrack track;
  flipride::RewardTracks tracks;
  flipride::PlayerRankSavedData saved;
  progressiontest::JournalAnalytics analytics;
  flipride::ScopedPort<flipride::IRankAnalytics> analyticsPort{&analytics};
  MenuUp menu;
  flipride::ScopedPort<flipride::IRankMenu> menuPort{&menu};
  PlayerRankManager* manager = engine::GameObject::Create("Rank")->AddComponent<PlayerRankManager>();
};

// The ranks cost 3, 5 and 5 stars, as the last entry of the table repeats, and 20 - 13 leaves 7.
// Four ranks are numbered 0 to 3, so 3 is the last one and the 7 stars now count towards the 18 of
// a prestige. Progress is reported once per AddStars, not once per rank.
TEST_F(PlayerRankManagerTest, TwentyStarsFromRankZeroRaiseThreeRanksAndLeaveSeven) {
  manager->Initialize();
  std::vector<std::uint32_t> ranks;
  int progress = 0;
  manager->RankUp.AddListener(ZK::Callback<std::uint32_t>::From([&](std::uint32_t r) { ranks.push_back(r); }));
  manager->ProgressChanged.AddListener(ZK::Callback<>::From([&] { ++progress; }));
  manager->AddStars(20);
  EXPECT_EQ(ranks, (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(saved.CurrentRankStars(), 7u);
  EXPECT_EQ(saved.TotalRankStars(), 20u);
  EXPECT_EQ(progress, 1);
  EXPECT_TRUE(manager->IsMaxRank());
  EXPECT_TRUE(manager->NeedToShowPrestigeRank());
  EXPECT_EQ(manager->CurrentStarsRequired(), 18u);
  EXPECT_EQ(saved.PrestigeRank(), 0u);
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"PlayerRank:1", "PlayerRank:2", "PlayerRank:3"}));
}

// 40 stars are two prestiges of 18 with 4 left over. The reward index is the prestige rank before
// the rise modulo 3: 2 gives P2, 3 gives P0, and the 4 now reached makes P1 next.
TEST_F(PlayerRankManagerTest, FortyStarsAtTheLastRankGiveTwoPrestigesInRotation) {
  saved.SetCurrentRank(3);
  saved.SetPrestigeRank(2);
  manager->Initialize();
  std::vector<std::string> prestiges;
  int progress = 0;
  manager->PrestigeUp.AddListener(ZK::Callback<flipride::PrestigeRankUpData>::From([&](flipride::PrestigeRankUpData d) {
    prestiges.push_back(d.rewardDefinition.ID() + "@" + std::to_string(d.rank));
  }));
  manager->ProgressChanged.AddListener(ZK::Callback<>::From([&] { ++progress; }));
  manager->AddStars(40);
  EXPECT_EQ(prestiges, (std::vector<std::string>{"P2@3", "P0@4"}));
  EXPECT_EQ(journal, (std::vector<std::string>{"P2 1 Prestige", "P0 1 Prestige"}));
  EXPECT_EQ(saved.CurrentRankStars(), 4u);
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(manager->GetCurrentRewardDefinition().ID(), "P1");
}

TEST_F(PlayerRankManagerTest, ZeroStarsOnlyReportProgressAndTheFractionFollowsTheStars) {
  manager->Initialize();
  int progress = 0;
  manager->ProgressChanged.AddListener(ZK::Callback<>::From([&] { ++progress; }));
  manager->AddStars(0);
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(saved.CurrentRank(), 0u);
  // Exactly 3 stars use up the first rank, so the fraction starts again at 0; 4 of the next 5 then
  // make 0.8.
  manager->AddStars(3);
  EXPECT_FLOAT_EQ(manager->CurrentRankProgress(), 0.0f);
  manager->AddStars(4);
  EXPECT_FLOAT_EQ(manager->CurrentRankProgress(), 0.8f);
}

// 8 stars are 3 + 5 and reach rank 2 in one call. The first rise claims the single step of rank 1,
// the second both steps of rank 2, and none is paid twice.
TEST_F(PlayerRankManagerTest, TwoRanksAtOnceClaimEachRanksOwnSteps) {
  manager->Initialize();
  track.Initialize(tracks);
  menu.up = true;
  manager->AddStars(8);
  EXPECT_EQ(journal, (std::vector<std::string>{"Currency_Soft 10 Rank", "Currency_Soft 20 Rank", "Gift 1 Rank"}));
  EXPECT_EQ(menu.shown, (std::vector<std::string>{"Currency_Soft 10", "Currency_Soft 20", "Gift 1"}));
  EXPECT_FALSE(track.ClaimReward(track.steps[0])) << "a claimed step is refused";
  EXPECT_EQ(journal.size(), 3u);
  EXPECT_EQ(track.UniqueID().UniqueName(), "PlayerStarCollection");
  // The rank-up pop-up lists a reward after a currency reward first.
  const auto& rank2 = manager->RankRewardDictionary().at(2);
  ASSERT_EQ(rank2.size(), 2u);
  EXPECT_EQ(rank2[0].ID(), "Gift");
  EXPECT_EQ(rank2[0].rewardType, flipride::UI_RewardType::PlayerRank);
}

TEST_F(PlayerRankManagerTest, ARankUpWithoutTheMenuGrantsButShowsNothing) {
  manager->Initialize();
  track.Initialize(tracks);
  manager->AddStars(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"Currency_Soft 10 Rank"}));
  EXPECT_TRUE(menu.shown.empty());
}

// The rank track's record lost (fresh track state) while the rank stayed.
TEST_F(PlayerRankManagerTest, ALostTrackRecordDoesNotPayTheRanksAlreadyReachedAgain) {
  track.progressionType = flipride::ProgressionType::HighScore;
  AddStep(3, 5, "Gift", 2);
  // The stored rank is set before the track is initialized, because that is when the steps up to
  // rank 2 are marked as already paid. The 5 stars then reach rank 3 and pay only its own step.
  saved.SetCurrentRank(2);
  manager->Initialize();
  track.Initialize(tracks);
  EXPECT_TRUE(tracks.IsDirtySaveData());
  manager->AddStars(5);
  ASSERT_EQ(saved.CurrentRank(), 3u);
  EXPECT_EQ(journal, (std::vector<std::string>{"Gift 2 Rank"}));
}

// 100 stars hold five prestiges of 18 and leave 10. Prestige n pays entry (n - 1) modulo 3, and
// the waiting rewards are granted from the newest down: 5 gives P1, 4 gives P0, 3 gives P2, 2
// gives P1 and 1 gives P0.
TEST_F(PlayerRankManagerTest, AVersionOneSaveAtTheLastRankBecomesFivePrestigesGrantedOnceTheMenuIsUp) {
  flipride::PlayerRankSaveState old;
  old.currentRank = 3;
  old.currentRankStars = 100;
  ZK::SaveSystem::SaveDataWrapper stored;
  stored.version = 1;
  stored.data = ZK::Serialization::SerializationUtility::SerializeToBase64(old, false, nullptr);
  saved.LoadSaveDataWrapper(stored);
  EXPECT_EQ(saved.PrestigeRank(), 5u);
  EXPECT_EQ(saved.CurrentRankStars(), 10u);
  EXPECT_EQ(saved.UnclaimedPrestigeRewards(), 5);
  EXPECT_TRUE(saved.IsDirtySaveData());
  manager->Initialize();
  // The wait is stepped frame by frame, so frames must pass both before the menu appears, to show
  // that nothing is granted, and after it.
  engine.StepFrames(3);
  EXPECT_TRUE(journal.empty()) << "the rewards wait for the menu";
  menu.up = true;
  engine.StepFrames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"P1 1 Prestige", "P0 1 Prestige", "P2 1 Prestige", "P1 1 Prestige",
                                               "P0 1 Prestige"}));
  EXPECT_EQ(saved.UnclaimedPrestigeRewards(), 0);
}

// Rank 2 is one short of the last rank, so the surplus is not turned into prestiges: all 100 stars
// stay, although the next rank costs only 5.
TEST_F(PlayerRankManagerTest, OlderSavesBelowTheLastRankLoadUnchanged) {
  for (std::int32_t version : {0, 1}) {
    SCOPED_TRACE(version);
    flipride::PlayerRankSaveState old;
    old.currentRank = 2;
    old.currentRankStars = 100;
    ZK::SaveSystem::SaveDataWrapper stored;
    stored.version = version;
    stored.data = ZK::Serialization::SerializationUtility::SerializeToBase64(old, false, nullptr);
    saved.LoadSaveDataWrapper(stored);
    EXPECT_EQ(saved.CurrentRankStars(), 100u);
    EXPECT_EQ(saved.PrestigeRank(), 0u);
  }
}

// With four ranks, 9999 is cut to 3. The other stored values are kept, and the record is marked
// dirty so that the corrected rank gets written.
TEST_F(PlayerRankManagerTest, AStoredRankBeyondTheTableLoadsAsTheLastRankWithOneLine) {
  flipride::PlayerRankSaveState stored;
  stored.currentRank = 9999;
  stored.lastPresentedRankInRewardTrack = 2;
  stored.currentRankStars = 4;
  ZK::SaveSystem::SaveDataWrapper wrapper;
  wrapper.version = flipride::PlayerRankSavedData::VERSION;
  wrapper.data = ZK::Serialization::SerializationUtility::SerializeToBase64(stored, false, nullptr);
  // Opened just before the load, so that only its lines are counted.
  engine::LogCapture log;
  saved.LoadSaveDataWrapper(wrapper);
  EXPECT_EQ(saved.CurrentRank(), 3u);
  EXPECT_EQ(saved.LastPresentedRankInRewardTrack(), 2u);
  EXPECT_EQ(saved.CurrentRankStars(), 4u);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
  EXPECT_TRUE(saved.IsDirtySaveData());
}

TEST_F(PlayerRankManagerTest, OneRankMeansEveryStarCountsTowardsPrestige) {
  // The manager holds a pointer to these settings, so the change reaches it. Rank 0 is then also
  // the last rank, and the star table is not used.
  settings.maxRank = 1;
  manager->Initialize();
  EXPECT_TRUE(manager->IsMaxRank());
  manager->AddStars(18);
  EXPECT_EQ(saved.PrestigeRank(), 1u);
  EXPECT_EQ(manager->CurrentRank(), 0);
}

// The unlock step requires rank 4 counted from 0, and the result is counted from 1, hence 5. A
// world that no step unlocks gives 0.
TEST_F(PlayerRankManagerTest, TheWorldUnlockRankIsTheStepsRankNumber) {
  manager->Initialize();
  EXPECT_EQ(track.GetRankForWorldUnlock(2), 5u);
  EXPECT_EQ(track.GetRankForWorldUnlock(1), 0u);
}

// The required rank is counted from 1 and the list from 0: 2 reads entry 1, which is 5. Both 0 and
// 1 read the first entry, 9 reads the last, and an empty list gives 0.
TEST(RankTrackVisualsTest, WorldIndexForRequiredClampsToTheList) {
  flipride::RankTrackWorldVisualsUtility visuals;
  EXPECT_EQ(visuals.GetWorldIndexForRequired(3), 0);
  visuals.worldIndexForRank = {4, 5, 6};
  EXPECT_EQ(visuals.GetWorldIndexForRequired(0), 4);
  EXPECT_EQ(visuals.GetWorldIndexForRequired(1), 4);
  EXPECT_EQ(visuals.GetWorldIndexForRequired(2), 5);
  EXPECT_EQ(visuals.GetWorldIndexForRequired(9), 6);
}

}  // namespace
