/*
 * Checks how progress turns into completed steps, claims and rewards, first on a single
 * achievement, then through the collections and the manager. The fixture wires settings, save data
 * and run state by raw pointer in its constructor, but starts nothing until a test calls Start.
 * Progress enters either directly through UpdateProgress or through whole runs played on the
 * shared run state. Claims then come out as entries in the recording reward.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/collections/SettingsContainer.h"
#include "gameplay/modes/EndlessMode.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSettings.h"
#include "progression/ChallengeTestSupport.h"
#include "progression/achievements/AchievementKinds.h"
#include "progression/achievements/AchievementManager.h"

namespace flipride {
namespace {

// The reward amount equals the step value, so a recorded grant names its step: "x10" can come from
// Step(10) alone among steps of 10, 25 and 50.
BaseAchievementStep Step(std::uint32_t value) {
  BaseAchievementStep step;
  step.stepValue = value;
  step.reward.SetID("Test_Reward");
  step.reward.amount = static_cast<std::int32_t>(value);
  return step;
}

// Two worlds with one run-count achievement each, a world manager and the
// achievement manager.
class AchievementTest : public ::testing::Test {
 protected:
  AchievementTest() {
    rewards.assets = std::vector<engine::Ref<RewardAsset>>{&reward};
    rewards.Initialize();
    for (int world = 0; world < 2; ++world) {
      worlds.push_back(std::make_unique<WorldSettings>());
      // The vectors of unique pointers own the objects, while the container and the collections
      // hold references to them. Growing a vector moves the pointers and not the objects, so those
      // references stay valid.
      container->worldSettings.emplace_back(worlds.back().get());
      auto made = std::make_unique<EndlessPlayRunsAchievement>();
      made->worldIndex = world;
      auto& runs = achievements.emplace_back(std::move(made));
      runs->uniqueAchievementID = "ACH_W" + std::to_string(world) + "_Runs";
      runs->achievementSteps = {Step(1), Step(2), Step(5)};
      collections[world].worldIndex = world;
      collections[world].assets = std::vector<engine::Ref<BaseAchievement>>{runs.get()};
      settings.collections.emplace_back(&collections[world]);
    }
    worldData.CreateNewSaveData();
    // World 1 counts as unlocked from the start, as the last test switches to it.
    worldData.Data().highestUnlockedWorld = 1;
    worldManager->state = &worldData;
    saveData.CreateNewSaveData();
    manager->settings = &settings;
    manager->saveData = &saveData;
    manager->runState = &run.state;
  }
  // The body of a destructor runs before the members are destroyed, so the manager goes while the
  // settings, save data and run state it points to still exist.
  ~AchievementTest() override { engine::Object::DestroyImmediate(manager->gameObject()); }

  // Goes from the world settings to the world manager and then to the achievement manager. It is
  // kept out of the constructor so that a test can prepare state first, such as a mode that is
  // already active.
  void Start() {
    container->Initialize();
    worldManager->Initialize();
    manager->Initialize();
  }
  // The mode is set before the run starts, and the run ends in a defeat, so a counted run needs no
  // win.
  void PlayRun(std::shared_ptr<BaseMode> mode) {
    run.state.SetNewMode(std::move(mode));
    run.state.StartRun();
    run.state.Finish(DeathReason::Obstacle, EndState::Defeat);
  }
  BaseAchievement& Runs(int world) { return *achievements[static_cast<std::size_t>(world)]; }

  // Must stay the first member: members are built in declaration order, and the initializers
  // further down already create game objects. It is also destroyed last.
  engine::HeadlessEngine engine;
  runtest::RunRig run;
  progressiontest::RecordingReward reward;
  Rewards rewards;
  std::vector<std::unique_ptr<WorldSettings>> worlds;
  std::vector<std::unique_ptr<BaseAchievement>> achievements;
  AchievementsCollection collections[2];
  AchievementSettings settings;
  AchievementsSavedData saveData;
  WorldSavedData worldData;
  ZK::SettingsContainer* container = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
  WorldManager* worldManager = engine::GameObject::Create("Worlds")->AddComponent<WorldManager>();
  AchievementManager* manager = engine::GameObject::Create("Achievements")->AddComponent<AchievementManager>();
};

TEST_F(AchievementTest, TwoStepsReachedAtOnceNeedTwoClaimsOldestFirst) {
  auto score = std::make_unique<EndlessScoreAchievement>();
  score->uniqueAchievementID = "ACH_Score";
  score->achievementSteps = {Step(10), Step(25), Step(50)};
  // Initialized by hand with a fresh save state, so this test needs neither Start nor a
  // collection.
  score->Initialize(manager, &run.state, std::make_shared<BaseAchievementSaveState>());
  int steps = 0;
  score->OnStepCompleted.AddListener(ZK::Callback<BaseAchievement*>::Bind(this, [&](BaseAchievement*) { ++steps; }));
  // 30 passes the steps at 10 and 25 but not 50, so one update reports two completions. The target
  // stays at 10, the oldest unclaimed step, and the progress is capped at 1 although 30 / 10 is 3.
  score->UpdateProgress(30);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(score->StepsCompleted(), 2u);
  EXPECT_EQ(score->StepTargetValue(), 10u);
  EXPECT_FLOAT_EQ(score->PercentageProgress(), 1.0f);
  EXPECT_TRUE(score->TryClaimAchievementStep());
  EXPECT_EQ(score->StepTargetValue(), 25u);
  EXPECT_TRUE(score->TryClaimAchievementStep());
  // The third claim fails because the step at 50 is not reached yet.
  EXPECT_FALSE(score->TryClaimAchievementStep());
  EXPECT_EQ(reward.sources, (std::vector<std::string>{"Achievements x10", "Achievements x25"}));
  score->UpdateProgress(100);
  EXPECT_EQ(steps, 3);
  ASSERT_TRUE(score->TryClaimAchievementStep());
  EXPECT_TRUE(score->IsFullyCompleted());
  // With nothing left to claim, the target stays at the last step instead of running past the
  // list.
  EXPECT_EQ(score->StepTargetValue(), 50u);
}

TEST_F(AchievementTest, UnclaimedCountsAchievementsOnceAndCompletionCountsSteps) {
  Start();
  collections[0].assets->emplace_back(achievements.emplace_back(std::make_unique<EndlessScoreAchievement>()).get());
  auto& score = *achievements.back();
  score.uniqueAchievementID = "ACH_W0_Score";
  score.achievementSteps = {Step(10)};
  // The achievement was added after Start, so its collection and the manager are initialized again
  // to take it in.
  collections[0].Initialize();
  manager->Initialize();
  EXPECT_EQ(collections[0].GetUnclaimedAchievementsCount(), 0);
  Runs(0).UpdateProgress(2);  // two of three steps
  EXPECT_EQ(collections[0].UnclaimedAchievementCount(), 1);
  // World 0 now has 3 + 1 steps, and 2 of these 4 are reached: 0.5. The unclaimed count is still
  // 1, as it counts achievements and not steps.
  EXPECT_FLOAT_EQ(collections[0].CompletionPercentage(), 0.5f);
  score.UpdateProgress(10);
  EXPECT_EQ(manager->GetAllClaimableAchievementsCount(), 2);
  EXPECT_EQ(manager->GetClaimableAchievementCount(0), 2);
  // A world without a collection gives 0.
  EXPECT_EQ(manager->GetClaimableAchievementCount(7), 0);
  EXPECT_FLOAT_EQ(collections[1].CompletionPercentage(), 0.0f);
  Runs(1).UpdateProgress(5);
  // A value of 5 reaches the steps 1, 2 and 5. Completion follows the reached steps, so it holds
  // before any claim.
  EXPECT_TRUE(collections[1].IsCompleted());
  EXPECT_FALSE(manager->GetAchievementData(2).has_value());
  EXPECT_TRUE(manager->TryClaimAchievementStep(ZK::AchievementID("ACH_W0_Score")));
  EXPECT_FALSE(manager->TryClaimAchievementStep(ZK::AchievementID("ACH_None")));
}

TEST_F(AchievementTest, OnlyEndlessRunsOfTheCurrentWorldCountAndAWorldChangeMovesTheListeners) {
  // Active at the manager's start already: the next run counts.
  run.state.SetNewMode(std::make_shared<EndlessMode>(0));
  Start();
  PlayRun(std::make_shared<EndlessMode>(0));
  EXPECT_EQ(Runs(0).TotalProgress(), 1u);
  PlayRun(run.Mode("Event", nullptr, RunMode::ScoreShowdownEndless));
  EXPECT_EQ(Runs(0).TotalProgress(), 1u) << "an event mode's run adds nothing";
  worldManager->SetCurrentWorld(1);
  PlayRun(std::make_shared<EndlessMode>(1));
  // World 0 staying at 1 shows that its achievement no longer hears runs after the change; world 1
  // gets the run instead.
  EXPECT_EQ(Runs(0).TotalProgress(), 1u);
  EXPECT_EQ(Runs(1).TotalProgress(), 1u);
  EXPECT_TRUE(saveData.IsDirtySaveData());
}

}  // namespace
}  // namespace flipride
