/*
 * Checks how WorldManager unlocks, selects, overrides and scores worlds, and how it repairs a save
 * whose indices do not fit the worlds. The fixture builds four worlds in a settings container,
 * gives the manager a clean save and leaves Start to the test, so worlds and save can be changed
 * first. Unlocks arrive through the static reward event and results are read from the manager, its
 * events, the save data or the log. Two tests add a second manager on the same save to see which
 * one stays the instance.
 */
#include <gtest/gtest.h>

#include "core/collections/SettingsContainer.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "gameplay/run/ports/EconomyPorts.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "gameplay/run/ports/TutorialsPorts.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldProgressSources.h"
#include "gameplay/worlds/WorldSettings.h"

namespace {

using flipride::ScopedPort;

// Being an asset lets it sit in a world's worldUnlockTutorial field, while the public flag lets a
// test finish the tutorial halfway through.
class UnlockTutorial : public engine::Asset, public flipride::ITutorialProgress {
 public:
  bool finished = false;
  bool IsFinished() const override { return finished; }
};

class WorldManagerTest : public ::testing::Test {
 protected:
  // The default argument makes the constructor callable without arguments, which TEST_F needs.
  // Four worlds give the valid indices 0 to 3 used throughout.
  explicit WorldManagerTest(int worldCount = 4) {
    for (int i = 0; i < worldCount; ++i) {
      worlds.push_back(std::make_unique<flipride::WorldSettings>());
      // The container only refers to the settings; the worlds vector owns them.
      container->worldSettings.push_back(engine::Ref<engine::Asset>(worlds.back().get()));
    }
    data.CreateNewSaveData();
    // The new save is marked clean so that a later dirty flag can only come from what the test
    // made the manager do.
    data.SetIsDirtySaveData(false);
    manager->state = &data;
  }

  // Kept out of the constructor because some tests must change worlds or saved indices before the
  // manager reads them. The container is initialized first, so its worlds are ready when the
  // manager starts.
  void Start() {
    container->Initialize();
    manager->Initialize();
  }

  // Raises the shared event instead of calling the manager, so the manager's own subscription is
  // tested too. Passing another type stands for a reward that is not a world unlock.
  static void Unlock(int world, int type = flipride::UnlockRewardGrant::WorldUnlock) {
    flipride::UnlockRewards::UnlockRewardGiven.Raise(flipride::UnlockRewardGrant{type, world, 0});
  }

  // Declared before container and manager because their initializers create game objects, and
  // members are constructed in declaration order. It is also destroyed after the members below it.
  engine::HeadlessEngine engine;
  std::vector<std::unique_ptr<flipride::WorldSettings>> worlds;
  ZK::SettingsContainer* container = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
  flipride::WorldSavedData data;
  flipride::WorldManager* manager = engine::GameObject::Create("Worlds")->AddComponent<flipride::WorldManager>();
};

TEST_F(WorldManagerTest, AnUnlockRaisesEachNewWorldInRisingOrder) {
  Start();
  std::vector<int> unlocked;
  manager->WorldUnlocked.AddListener(
      ZK::Callback<std::int32_t>::Bind(&unlocked, [&](std::int32_t w) { unlocked.push_back(w); }));
  std::vector<int> heardByAny;
  // Kept in a variable because the same callback is needed to unsubscribe. The event is static and
  // outlives this test, while the callback refers to a local vector.
  const auto any = ZK::Callback<std::int32_t>::Bind(&heardByAny, [&](std::int32_t w) { heardByAny.push_back(w); });
  flipride::WorldManager::AnyWorldUnlocked.AddListener(any);
  // Going from world 0 straight to 2 must also raise 1, in that order.
  Unlock(2);
  flipride::WorldManager::AnyWorldUnlocked.RemoveListener(any);
  EXPECT_EQ(unlocked, (std::vector<int>{1, 2}));
  EXPECT_EQ(heardByAny, unlocked);
  EXPECT_TRUE(data.IsDirtySaveData());
  // World 1 is already unlocked, and type 0 is not a world unlock, so neither call may raise
  // anything.
  Unlock(1);
  Unlock(3, 0);
  EXPECT_EQ(unlocked, (std::vector<int>{1, 2}));
  // Beyond the last world: up to the last one.
  Unlock(99);
  EXPECT_EQ(unlocked, (std::vector<int>{1, 2, 3}));
}

TEST_F(WorldManagerTest, OutOfRangeAndLockedSelectionsAreRefusedWithTheirLines) {
  Start();
  engine::LogCapture log;
  // With four worlds, 4 is the first index past the end.
  manager->SetCurrentWorld(4);
  EXPECT_TRUE(log.Contains("Attempted WorldID 4 select that was out of bounds!"));
  manager->SetCurrentWorld(-1);
  EXPECT_TRUE(log.Contains("Attempted WorldID -1 select that was out of bounds!"));
  manager->SetCurrentWorld(1);
  EXPECT_TRUE(log.Contains("WorldID 1 has been activated but was not unlocked!"));
  EXPECT_EQ(manager->CurrentWorldIndex(), 0);

  std::vector<int> changes;
  manager->CurrentWorldChanged.AddListener(
      ZK::Callback<std::int32_t>::Bind(&changes, [&](std::int32_t w) { changes.push_back(w); }));
  Unlock(1);
  manager->SetCurrentWorld(1);
  // Selecting the current world again must not raise a second change.
  manager->SetCurrentWorld(1);
  EXPECT_EQ(changes, (std::vector<int>{1}));
  EXPECT_EQ(data.SelectedWorld(), 1);
}

TEST_F(WorldManagerTest, AnUnfinishedUnlockTutorialKeepsTheWorldLocked) {
  UnlockTutorial tutorial;
  worlds[1]->worldUnlockTutorial = &tutorial;
  Start();
  // The unlock is stored but held back by the tutorial: once that is finished, world 1 opens
  // without a second unlock event.
  Unlock(1);
  EXPECT_FALSE(manager->IsWorldUnlocked(1));
  EXPECT_EQ(manager->HighestUnlockedWorld(), 0);
  tutorial.finished = true;
  EXPECT_TRUE(manager->IsWorldUnlocked(1));
  EXPECT_EQ(manager->HighestUnlockedWorld(), 1);
  EXPECT_TRUE(manager->HasUnseenWorld());
  // Being unlocked is not enough to count as seen; the world stays unseen until this call.
  manager->SetUnlockedWorldSelected(1);
  EXPECT_FALSE(manager->HasUnseenWorld());
}

TEST_F(WorldManagerTest, TheOverrideWinsUntilCleared) {
  Start();
  engine::LogCapture log;
  // The override applies although world 3 is still locked, and it leaves the saved selection
  // alone, so clearing it leads back to world 0.
  manager->SetCurrentWorldOverride(3);
  EXPECT_EQ(manager->CurrentWorldIndex(), 3);
  // A refused override keeps the earlier one instead of clearing it.
  manager->SetCurrentWorldOverride(7);
  EXPECT_TRUE(log.Contains("Attempted override WorldID 7 select that was out of bounds!"));
  EXPECT_EQ(manager->CurrentWorldIndex(), 3);
  manager->SetCurrentWorldOverride(std::nullopt);
  EXPECT_EQ(manager->CurrentWorldIndex(), 0);
  // The settings root follows the current world at once.
  manager->SetCurrentWorldOverride(2);
  EXPECT_EQ(flipride::CurrentWorldSettings(), worlds[2].get());
}

TEST_F(WorldManagerTest, ComingSoonWorldsAreNotUnlockable) {
  worlds[3]->isComingSoon = true;
  worlds[2]->isComingSoon = true;
  Start();
  // Worlds 2 and 3 are coming soon, which leaves 1 as the highest that can be unlocked, while the
  // highest index still counts them and stays 3.
  EXPECT_EQ(manager->HighestUnlockableWorld(), 1);
  EXPECT_TRUE(manager->IsWorldComingSoon(3));
  // An index past the last world is also reported as coming soon.
  EXPECT_TRUE(manager->IsWorldComingSoon(17));
  EXPECT_EQ(manager->HighestWorldIndex(), 3);
}

// One object answers for three ports. It ignores the world index, so a test sets the numbers in
// one place.
struct Progress : flipride::IWorldHighScores, flipride::IChallengeStats, flipride::ICardRankProgress {
  int highScore = 30;
  std::pair<int, int> challenges{5, 20};
  int unlockedRanks = 10;
  int availableRanks = 40;
  std::int32_t WorldHighScore(std::int32_t) const override { return highScore; }
  std::pair<std::int32_t, std::int32_t> GetWorldChallengesStats(std::int32_t) const override { return challenges; }
  std::int32_t GetRanksAvailableInWorld(std::int32_t) const override { return availableRanks; }
  std::int32_t GetRanksUnlockedInWorld(std::int32_t) const override { return unlockedRanks; }
};

TEST_F(WorldManagerTest, WorldProgressCombinesScoreChallengesAndCards) {
  Start();
  Progress p;
  // The ports are declared after p and are therefore destroyed before the object they point to.
  ScopedPort<flipride::IWorldHighScores> scores(&p);
  ScopedPort<flipride::IChallengeStats> challenges(&p);
  ScopedPort<flipride::ICardRankProgress> cards(&p);
  // The score adds 0.5 and the challenges add half of 5/20, which is 0.125, together 0.625.
  EXPECT_FLOAT_EQ(manager->GetWorldEndlessProgressPercentage(0), 0.625f);
  EXPECT_EQ(manager->GetWorldCollectionProgress(0), (std::pair<std::int32_t, std::int32_t>{10, 40}));
  // The mean of 0.625 and 10/40 is 0.4375. That is 43.75 percent, and the result 43 shows that the
  // fraction is dropped, not rounded.
  EXPECT_EQ(manager->GetWorldProgress(0), 43);

  // A term without a divisor adds nothing.
  p.challenges = {0, 0};
  p.availableRanks = 0;
  EXPECT_FLOAT_EQ(manager->GetWorldEndlessProgressPercentage(0), 0.5f);
  EXPECT_FLOAT_EQ(manager->GetWorldCollectionProgressPercentage(0), 0.0f);
  // Endless progress of 0.5 and a collection of 0 average to 0.25.
  EXPECT_EQ(manager->GetWorldProgress(0), 25);
}

TEST_F(WorldManagerTest, SentProgressionGrowsOnlyToWorldIndices) {
  Start();
  engine::LogCapture log;
  // Merely reading a valid index fills the list to one entry per world, with -1 meaning that
  // nothing was sent.
  EXPECT_EQ(manager->GetLastSentProgression(3), -1);
  EXPECT_EQ(data.Data().lastSentProgression, (std::vector<std::int32_t>{-1, -1, -1, -1}));
  manager->SetLastSentProgression(1, 20);
  EXPECT_EQ(manager->GetLastSentProgression(1), 20);
  // An index outside the worlds must not resize the list, or this call would grow it to a million
  // entries. This read and the write to -1 account for the two errors.
  EXPECT_EQ(manager->GetLastSentProgression(1000000), -1);
  manager->SetLastSentProgression(-1, 5);
  EXPECT_EQ(data.Data().lastSentProgression.size(), 4u);
  EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST_F(WorldManagerTest, SavedIndicesOutsideTheWorldsFallBackToWorldZero) {
  data.Data().lastSelectedWorld = 9;
  data.Data().highestUnlockedWorld = -3;
  // This value is in range, so it is kept and logs no error; only the other two are repaired.
  data.Data().highestWorldSelected = 2;
  // Capturing has to begin before Start, since the repairs are logged during initialization.
  engine::LogCapture log;
  Start();
  EXPECT_EQ(data.SelectedWorld(), 0);
  EXPECT_EQ(data.HighestUnlockedWorld(), 0);
  EXPECT_EQ(data.HighestWorldSelected(), 2);
  EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
  EXPECT_TRUE(data.IsDirtySaveData());
}

TEST_F(WorldManagerTest, SavedIndicesBeyondTheLastWorldKeepTheLastWorld) {
  data.Data().lastSelectedWorld = 1000;
  data.Data().highestUnlockedWorld = 1000;
  data.Data().highestWorldSelected = 7;
  engine::LogCapture log;
  Start();
  EXPECT_EQ(data.HighestUnlockedWorld(), 3);
  EXPECT_EQ(data.HighestWorldSelected(), 3);
  // In this test and the previous one the repaired selection equals the repaired highest unlocked
  // world: 3 here, 0 there.
  EXPECT_EQ(data.SelectedWorld(), 3);
  EXPECT_TRUE(manager->IsWorldUnlocked(3));
  EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
  EXPECT_TRUE(data.IsDirtySaveData());
}

TEST_F(WorldManagerTest, ASecondManagerRemovesItself) {
  Start();
  engine::GameObject* second = engine::GameObject::Create("Worlds2");
  auto* other = second->AddComponent<flipride::WorldManager>();
  other->state = &data;
  other->Initialize();
  EXPECT_EQ(flipride::WorldManager::Instance(), manager);
  // Removal is only pending at this point, so the object can still be examined.
  EXPECT_TRUE(second->IsDestroyPending());
}

}  // namespace

namespace {

TEST_F(WorldManagerTest, TheGameScenesManagerTakesOverAndTheOneItReplacesGoes) {
  Start();
  engine::GameObject* game = engine::GameObject::Create("GameWorlds");
  auto* taker = game->AddComponent<flipride::WorldManager>();
  taker->state = &data;
  // Must be set before Initialize; without it the newcomer would remove itself as in the test
  // above.
  taker->takeOverInstance = true;
  taker->Initialize();
  EXPECT_EQ(flipride::WorldManager::Instance(), taker);
  EXPECT_FALSE(game->IsDestroyPending());
  EXPECT_TRUE(manager->gameObject()->IsDestroyPending());
  // The replaced one no longer answers unlocks: each world is raised once.
  std::vector<int> unlocked;
  taker->WorldUnlocked.AddListener(
      ZK::Callback<std::int32_t>::Bind(&unlocked, [&](std::int32_t w) { unlocked.push_back(w); }));
  Unlock(1);
  EXPECT_EQ(unlocked, (std::vector<int>{1}));
}

TEST_F(WorldManagerTest, ASavedWorldOutsideTheWorldsReadsAsWorldZero) {
  Start();
  engine::LogCapture log;
  // Covers below the range, the first index past the end and far beyond it. The values are written
  // after Start, so the range has to be checked on each read.
  for (const int stored : {-1, 4, 1000}) {
    SCOPED_TRACE(stored);
    // A save loaded after the start-up check.
    data.Data().lastSelectedWorld = stored;
    EXPECT_EQ(manager->CurrentWorldIndex(), 0);
    EXPECT_NE(container->CurrentWorldSettings(), nullptr);
  }
  // A stored index within range is returned as it is, even though world 3 was never unlocked here.
  data.Data().lastSelectedWorld = 3;
  EXPECT_EQ(manager->CurrentWorldIndex(), 3);
}

}  // namespace
