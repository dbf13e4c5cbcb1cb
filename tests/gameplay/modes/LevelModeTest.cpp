/*
 * Exercises timed levels from naming and road layout to clock, crash, win and level choice. SetUp
 * readies a level service through the core and fills level 1-3; StartLevel then puts a mode for it
 * on the run state and raises the first acceleration. Stepping the headless engine moves the run
 * clock, and results are read from the run's end state, the host journal and the service's best
 * time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/LifecycleTestSupport.h"
#include "engine/platform/Log.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/levels/LevelAsset.h"
#include "gameplay/levels/LevelCollection.h"
#include "gameplay/levels/LevelModeSettings.h"
#include "gameplay/levels/LevelService.h"
#include "gameplay/modes/LevelMode.h"
#include "gameplay/modes/ReviveQualification.h"
#include "gameplay/modes/TimedRunTestSupport.h"
#include "gameplay/track/ChunkTestSupport.h"

namespace flipride {
namespace {

using Names = std::vector<std::string>;

class LevelModeTest : public lifecycletest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    settings.reviveRespawnDelay = 1.0f;
    service = &Own<LevelService>();
    service->SetName("LevelService");
    service->SetSettings(&settings);
    core = lifecycletest::MakeCore();
    core->serviceCreators.push_back(service);
    core->Initialize();

    level.world = 1;
    level.index = 3;
    // Medium gets no entry, and a mode of that difficulty then has no time limit.
    level.timedDifficulty[LevelDifficulty::Easy] = 20.0f;
    level.timedDifficulty[LevelDifficulty::Hard] = 10.0f;
    for (const char* name : {"S", "A", "B", "F"}) {
      const ChunkType type = name[0] == 'S' ? ChunkType::Start : name[0] == 'F' ? ChunkType::Finish : ChunkType::Normal;
      level.chunks.emplace_back(world.Template({name, type, 1, 10.0f}));
    }
  }

  std::shared_ptr<LevelMode> StartLevel(LevelDifficulty difficulty) {
    auto mode = std::make_shared<LevelMode>(level, difficulty);
    rig.run.state.SetNewMode(mode);
    rig.run.state.StartRun();
    // No bike rides here, so its first acceleration is raised by hand; the timer is hooked to the
    // run's events.
    rig.run.state.playerFirstAccelerate.Raise();
    return mode;
  }

  // Declared before the rig, so the engine it carries is up when the rig's constructor creates
  // game objects, and goes down after the rig is gone.
  chunktest::ChunkWorld world;
  timedtest::TimedRunRig rig;
  LevelModeSettings settings;
  LevelService* service = nullptr;
  std::unique_ptr<ZK::Core> core;
  LevelAsset level;
};

TEST_F(LevelModeTest, ATimedLevelIsNamedAfterItsLevelAndRidesItsChunksWithTheLevelSettings) {
  LevelMode mode(level, LevelDifficulty::Hard);
  EXPECT_EQ(mode.GetRunMode(), RunMode::TimedLevel);
  EXPECT_EQ(mode.UniqueName(), "1-3");
  EXPECT_EQ(mode.TimeLimit(), 10.0f);
  EXPECT_FALSE(LevelMode(level, LevelDifficulty::Medium).TimeLimit().has_value());
  Names road;
  for (Chunk* chunk : mode.RoadChunks()->GetAllChunks()) road.push_back(chunk->name());
  EXPECT_EQ(road, (Names{"S", "A", "B", "F"}));
  EXPECT_EQ(mode.GetFlowDirectorConfig(), nullptr);
  EXPECT_EQ(mode.ChunkProcess(), nullptr);
  EXPECT_FALSE(mode.AreFtueChunksAllowed());
  EXPECT_FALSE(mode.SpawnsSoftCurrency());

  const IModeSettings* modeSettings = mode.Settings();
  // The mode was handed only a level and a difficulty; the settings it returns are the ones SetUp
  // gave to the service.
  ASSERT_EQ(modeSettings, &settings);
  EXPECT_FALSE(modeSettings->TracksScore());
  EXPECT_TRUE(modeSettings->TracksTime());
  EXPECT_FALSE(modeSettings->ComplimentLanding());
  EXPECT_EQ(modeSettings->GetJumpBonusScore(), nullptr);
  EXPECT_EQ(modeSettings->GetJumpBonusTimeReduction(), &settings.jumpBonusTimeReduction);
}

TEST_F(LevelModeTest, TheRoadIsSeededByTheLevelsNameAndLaidOutWholeInTheFixedStyle) {
  // The mode must be in the run state before Initialize, which derives the seed from it. Each call
  // leaves its own mode behind as the current one.
  auto seedOf = [&](LevelAsset& of) {
    rig.run.state.SetNewMode(std::make_shared<LevelMode>(of, LevelDifficulty::Easy));
    RoadChunkManager* m = world.MakeManager<RoadChunkManager>();
    m->runstate = &rig.run.state;
    m->Initialize();
    return m;
  };
  RoadChunkManager* first = seedOf(level);
  EXPECT_EQ(seedOf(level)->RandomSeed(), first->RandomSeed());
  LevelAsset other;
  other.world = 1;
  other.index = 4;
  EXPECT_NE(seedOf(other)->RandomSeed(), first->RandomSeed());

  // The last seedOf call left level 1-4 as the current mode, so 1-3 is put back before its road
  // and director are read from the start state.
  rig.run.state.SetNewMode(std::make_shared<LevelMode>(level, LevelDifficulty::Easy));
  engine::LogCapture log;
  first->SetStyle(SpawnStyle::FixedChunk);
  first->SetChunkSpawnTarget(world.Target(0.0f));
  first->SetFlowDirectorConfig(rig.run.state.RunStartState()->FlowDirectorConfig());
  first->SetChunkCollection(rig.run.state.RunStartState()->RoadChunks());
  // In the fixed style this step lays nothing; S comes with the rest of the level's own list in
  // the next one.
  first->InitializeStartChunk();
  EXPECT_TRUE(first->ActiveChunks().empty()) << "no start chunk of its own";
  first->InitializeNonStartChunks();
  Names laid;
  for (const auto& chunk : first->ActiveChunks()) laid.push_back(chunk->name());
  EXPECT_EQ(laid, (Names{"S", "A", "B", "F"}));
  for (std::size_t i = 1; i < first->ActiveChunks().size(); ++i) {
    EXPECT_NEAR(chunktest::StartOf(*first->ActiveChunks()[i]).x, chunktest::EndOf(*first->ActiveChunks()[i - 1]).x,
                1e-4f);
  }
  world.engine.StepFrames(30);
  EXPECT_EQ(first->ActiveChunks().size(), 4u) << "nothing more is spawned";
  EXPECT_EQ(log.size(), 0u) << "a timed level has no director and no warning about it";
}

TEST_F(LevelModeTest, TheClockRunningOutEndsTheRunWithoutARevive) {
  int outOfTime = 0;
  const auto counter = ZK::Callback<>::Bind(this, [&] { ++outOfTime; });
  // The event is static and the callback refers to a local, so the listener has to come off again
  // before the test ends.
  LevelMode::onOutOfTime.AddListener(counter);
  auto mode = StartLevel(LevelDifficulty::Hard);
  EXPECT_EQ(rig.runs.CountLifetimeTimedLevels(), 1);
  EXPECT_TRUE(mode->IsWatchingClock());

  world.engine.StepSeconds(9.0);
  // Flips took two seconds off the clock.
  rig.run.timer.SubtractTime(2.0f);
  // 9.0 - 2.0 + 2.5 = 9.5 seconds count against the limit of 10, leaving 0.5. Without the
  // reduction, 11.5 seconds would already have ended the run.
  world.engine.StepSeconds(2.5);
  EXPECT_EQ(outOfTime, 0);
  EXPECT_TRUE(rig.run.state.IsRunning());
  EXPECT_NEAR(*mode->RemainingTime(rig.run.state), 0.5f, 0.05f);

  world.engine.StepSeconds(1.0);
  EXPECT_EQ(outOfTime, 1);
  EXPECT_EQ(rig.run.end.endState, EndState::Defeat);
  EXPECT_EQ(rig.run.end.deathReason, DeathReason::OutOfTime);
  EXPECT_FALSE(rig.run.state.IsInRun()) << "running out of time is not revived";
  EXPECT_FALSE(mode->IsWatchingClock());
  world.engine.StepSeconds(2.0);
  EXPECT_EQ(outOfTime, 1);
  // -1 means that no best time is stored; a lost run leaves none.
  EXPECT_EQ(service->GetBestTime(level.UniqueID()), -1);
  LevelMode::onOutOfTime.RemoveListener(counter);
}

TEST_F(LevelModeTest, ACrashRespawnsTheBikeAtOnceAfterTheDelayAndTheClockRunsOn) {
  StartLevel(LevelDifficulty::Easy);
  world.engine.StepSeconds(3.0);
  rig.run.state.Finish(DeathReason::Obstacle, EndState::Defeat);
  EXPECT_TRUE(rig.run.state.IsInRun());
  EXPECT_FALSE(rig.run.state.IsRunning());
  const double atCrash = rig.Elapsed();
  world.engine.StepSeconds(0.9);
  EXPECT_TRUE(rig.journal.entries().empty()) << "waits the revive delay";
  EXPECT_DOUBLE_EQ(rig.Elapsed(), atCrash) << "the clock stops with the bike";

  // 0.9 + 0.2 = 1.1 seconds since the crash, just past the delay of 1.0 given in SetUp.
  world.engine.StepSeconds(0.2);
  // No camera pan in a level: the respawn comes at once.
  EXPECT_EQ(rig.journal.entries(),
            (Names{"host.ResetCurrentChunk", "runRespawnPlayer 11,3", "host.ResetValuesForGameMode"}));
  EXPECT_TRUE(rig.run.state.IsRunning());
  const StatisticsTrackerState& stats = *rig.run.state.StatTracker();
  EXPECT_EQ(stats.Revives(), 1);
  ASSERT_NE(stats.LastReviveQualification(), nullptr);
  EXPECT_EQ(stats.LastReviveQualification()->reason, ReviveQualification::None);
  // The respawn came within the last 0.2 s; from there the clock runs on.
  const double atRespawn = rig.Elapsed();
  EXPECT_GT(atRespawn, atCrash);
  EXPECT_LE(atRespawn, atCrash + 0.2);
  world.engine.StepSeconds(1.0);
  EXPECT_NEAR(rig.Elapsed(), atRespawn + 1.0, 0.02);
}

TEST_F(LevelModeTest, ACancelOrARestartEndsTheLevelWithoutARevive) {
  for (DeathReason reason : {DeathReason::RunCancel, DeathReason::RunReset}) {
    SCOPED_TRACE(std::string(engine::EnumToName(reason)));
    StartLevel(LevelDifficulty::Easy);
    rig.run.state.Finish(reason, EndState::Defeat);
    // Checked without stepping the engine: unlike a crash, these reasons close the run inside
    // Finish, so the loop can start the next level straight away.
    EXPECT_FALSE(rig.run.state.IsInRun());
  }
}

TEST_F(LevelModeTest, AWonLevelKeepsItsTimeAfterReductionsAsTheBestTime) {
  StartLevel(LevelDifficulty::Easy);
  world.engine.StepSeconds(10.0);
  rig.run.timer.SubtractTime(1.5f);
  rig.run.state.Finish(DeathReason::None, EndState::Victory);
  // 10.0 - 1.5 = 8.5 seconds, kept in milliseconds as 8500; the margin of 40 leaves room for time
  // advancing in frames.
  EXPECT_NEAR(service->GetBestTime(level.UniqueID()), 8500, 40);
  EXPECT_FALSE(rig.run.state.RunEarnings().HasUnclaimedRewards()) << "a level pays nothing of its own";

  StartLevel(LevelDifficulty::Easy);
  world.engine.StepSeconds(12.0);
  rig.run.state.Finish(DeathReason::None, EndState::Victory);
  EXPECT_NEAR(service->GetBestTime(level.UniqueID()), 8500, 40) << "a slower win keeps the best";
}

TEST_F(LevelModeTest, TheLevelListStartsALevelAtItsDefaultOrAChosenDifficulty) {
  LevelCollection collection;
  collection.assets.emplace();
  collection.assets->emplace_back(&level);
  collection.Initialize();
  // Set after the core has initialized the service, so the list has to be looked up through the
  // settings at play time.
  settings.collection = &collection;
  level.defaultDifficulty = LevelDifficulty::Hard;
  SceneSwitcher switcher;
  switcher.runState = &rig.run.state;
  // No scene source here: the game scene's load is refused with a line.
  engine::LogCapture log;

  // With no difficulty given, the level's default applies. The result is true even though the
  // scene load is refused.
  ASSERT_TRUE(service->PlayLevel(ZK::LevelID("1-3"), std::nullopt, switcher));
  auto* started = dynamic_cast<LevelMode*>(rig.run.state.Mode().get());
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(started->Level(), &level);
  EXPECT_EQ(started->Difficulty(), LevelDifficulty::Hard);

  // Clears the mode so that the next check cannot pass on the one left by the first call. The
  // started pointer must not be used after this.
  rig.run.state.SetNewMode(nullptr);
  ASSERT_TRUE(service->PlayLevel(ZK::LevelID("1-3"), LevelDifficulty::Easy, switcher));
  EXPECT_EQ(dynamic_cast<LevelMode*>(rig.run.state.Mode().get())->Difficulty(), LevelDifficulty::Easy);

  EXPECT_FALSE(service->PlayLevel(ZK::LevelID("9-9"), std::nullopt, switcher));
  EXPECT_TRUE(log.Contains("No level 9-9 to play"));
}

}  // namespace
}  // namespace flipride
