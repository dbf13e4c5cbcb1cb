/*
 * Plays the stages of a level event on a simulated run and checks the draw of levels, the hearts,
 * the ticket cost, the target time and the rewards. CreateSaveData draws one level per stage,
 * StartStage puts the mode of the current stage into the run, and stepping the engine lets the
 * delays and the stage clock elapse. The fixture starts the core itself, so the level service and
 * the levels are set up before that, and tickets can be spent right away in a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "gameplay/levels/LevelAsset.h"
#include "gameplay/levels/LevelCollection.h"
#include "gameplay/levels/LevelModeSettings.h"
#include "gameplay/levels/LevelService.h"
#include "gameplay/modes/TimedRunTestSupport.h"
#include "gameplay/track/ChunkTestSupport.h"
#include "progression/events/GameEventTestSupport.h"
#include "progression/events/level/LevelGameEventMode.h"

namespace eventtest {
namespace {

using flipride::DeathReason;
using flipride::EndState;
using flipride::LevelDifficulty;
using flipride::LevelGameEvent;
using flipride::LevelGameEventMode;

class LevelGameEventTest : public GameEventTest {
 protected:
  void SetUp() override {
    GameEventTest::SetUp();
    // Both delays are one second, so a step of 1.1 seconds passes them and one of 0.9 does not.
    modeSettings.reviveRespawnDelay = 1.0f;
    modeSettings.delayShowTryAgainPopUp = 1.0f;
    service = &Own<flipride::LevelService>();
    service->SetName("LevelService");
    service->SetSettings(&modeSettings);
    // Must happen before StartCore, which copies these creators into the core it builds.
    moreServices.push_back(service);
    // Three Easy levels and one Hard level: two Easy stages can get different levels, while a Hard
    // stage can only get 1-4. No level is Extreme.
    AddLevel(1, LevelDifficulty::Easy, 30.0f);
    AddLevel(2, LevelDifficulty::Easy, 40.0f);
    AddLevel(3, LevelDifficulty::Easy, 35.0f);
    AddLevel(4, LevelDifficulty::Hard, 50.0f);
    event = &AddEvent<LevelGameEvent>("Levels_A");
    event->isTimed = true;
    for (LevelDifficulty difficulty : {LevelDifficulty::Easy, LevelDifficulty::Easy, LevelDifficulty::Hard}) {
      flipride::LevelGameEventSetup stage;
      stage.difficulty = difficulty;
      stage.reward.SetID("Currency_Soft");
      stage.reward.amount = 25;
      event->levelsSetup.push_back(stage);
    }
    clock.now = Local(2023, 1, 4, 9);
    StartCore();
  }

  // The id is formed from world and index, as in 1-4. The seconds become the target time for that
  // difficulty. The collection is initialised again on each call, so it takes in the level just
  // added.
  void AddLevel(int index, LevelDifficulty difficulty, float seconds) {
    auto& level = Own<flipride::LevelAsset>();
    level.world = 1;
    level.index = index;
    level.defaultDifficulty = difficulty;
    level.timedDifficulty[difficulty] = seconds;
    level.chunks.emplace_back(world.Template({"S" + std::to_string(index), flipride::ChunkType::Start, 1, 10.0f}));
    level.chunks.emplace_back(world.Template({"F" + std::to_string(index), flipride::ChunkType::Finish, 1, 10.0f}));
    levelRefs_.emplace_back(&level);
    levels.assets = levelRefs_;
    levels.Initialize();
  }

  std::vector<std::string> DrawnIds() const {
    std::vector<std::string> ids;
    for (const auto& run : event->State()->levels) ids.push_back(run.id);
    return ids;
  }

  // The mode is set before StartRun so that the run begins under it. The first acceleration is
  // raised by hand, as no input drives the player here. Each call asks the event for its mode
  // again, so after a win it plays the next stage.
  std::shared_ptr<LevelGameEventMode> StartStage() {
    auto mode = std::static_pointer_cast<LevelGameEventMode>(event->GameEventMode());
    rig.run.state.SetNewMode(mode);
    rig.run.state.StartRun();
    rig.run.state.playerFirstAccelerate.Raise();
    return mode;
  }
  void Crash() { rig.run.state.Finish(DeathReason::Obstacle, EndState::Defeat); }

  chunktest::ChunkWorld world;
  timedtest::TimedRunRig rig;
  flipride::LevelModeSettings modeSettings;
  flipride::LevelService* service = nullptr;
  flipride::LevelCollection levels;
  LevelGameEvent* event = nullptr;

 private:
  std::vector<engine::Ref<flipride::LevelAsset>> levelRefs_;
};

TEST_F(LevelGameEventTest, TheEndDateSeedsTheDrawSoAWindowAlwaysGetsTheSameDistinctLevels) {
  // The argument is the end date of the window, and it is the only input that could vary between
  // draws here, so equal dates must give equal levels.
  event->CreateSaveData(Local(2023, 1, 5));
  const std::vector<std::string> first = DrawnIds();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_NE(first[0], first[1]) << "two stages of one difficulty differ while two levels exist";
  EXPECT_EQ(first[2], "1-4");
  EXPECT_EQ(event->State()->levels[2].time, 50.0f);
  for (int i = 0; i < 3; ++i) {
    event->CreateSaveData(Local(2023, 1, 5));
    EXPECT_EQ(DrawnIds(), first);
  }
  // The seed folds the 64-bit tick count into 32 bits by combining its low and high halves with
  // exclusive or.
  EXPECT_EQ(LevelGameEvent::SeedOf(Local(2023, 1, 5)),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(Local(2023, 1, 5).Ticks()) ^
                                      static_cast<std::uint32_t>(Local(2023, 1, 5).Ticks() >> 32)));

  // One Hard level for two Hard stages: the 20th draw repeats it.
  event->levelsSetup[0].difficulty = LevelDifficulty::Hard;
  event->CreateSaveData(Local(2023, 1, 5));
  EXPECT_EQ(DrawnIds()[0], "1-4");
  EXPECT_EQ(DrawnIds()[2], "1-4");
  // An untimed event draws by default difficulty and has no target times.
  event->isTimed = false;
  event->CreateSaveData(Local(2023, 1, 5));
  // A time of -1 stands for no target.
  EXPECT_EQ(event->State()->levels[1].time, -1.0f);
}

TEST_F(LevelGameEventTest, AStageWithoutCandidatesLeavesItAndTheRestEmpty) {
  // No Extreme level exists, so the draw stops at the second stage. The first keeps its level, and
  // the third stays empty although 1-4 would fit it.
  event->levelsSetup[1].difficulty = LevelDifficulty::Extreme;
  economytest::DevLogLines log;
  event->CreateSaveData(Local(2023, 1, 5));
  EXPECT_FALSE(DrawnIds()[0].empty());
  EXPECT_TRUE(DrawnIds()[1].empty());
  EXPECT_TRUE(DrawnIds()[2].empty());
  EXPECT_EQ(log.Messages("LevelGameEvent"),
            (std::vector<std::string>{"Levels_A failed to find unique level with difficulty"}));
}

TEST_F(LevelGameEventTest, ThreeHeartsThenTheTryAgainPopUpAfterOneSecondWhenTheTicketsAllowIt) {
  RecordingScreens screens;
  std::vector<std::int32_t> lost;
  int refilled = 0;
  const auto onLose = ZK::Callback<std::int32_t>::Bind(this, [&](std::int32_t left) { lost.push_back(left); });
  const auto onReset = ZK::Callback<>::Bind(this, [&] { ++refilled; });
  // These signals are static and outlive the test, while the callbacks capture local variables, so
  // both have to be removed again at the end.
  LevelGameEventMode::onLoseAttempt.AddListener(onLose);
  LevelGameEventMode::onResetAttempts.AddListener(onReset);
  event->CreateSaveData(Local(2023, 1, 5));
  auto mode = StartStage();
  EXPECT_EQ(mode->AllowedAttempts(), 2) << "the attempt in progress holds one heart";
  // Each round plays two seconds, crashes, and then waits just over the respawn delay of one
  // second.
  for (int death = 0; death < 2; ++death) {
    world.engine.StepSeconds(2.0);
    Crash();
    world.engine.StepSeconds(1.1);
    EXPECT_TRUE(rig.run.state.IsRunning()) << "a heart was left: respawned";
  }
  // The signal carries the hearts left at the time of the crash. Each respawn then takes one, so
  // the count goes from 2 to 1 and the third crash reports 0.
  EXPECT_EQ(lost, (std::vector<std::int32_t>{2, 1}));
  const std::int32_t ticketsBefore = Tickets();
  Crash();
  world.engine.StepSeconds(0.9);
  EXPECT_TRUE(screens.tryAgainOffers.empty()) << "the pop-up waits one second";
  world.engine.StepSeconds(0.2);
  // The offer names the three hearts of a full refill. RecordingScreens accepts it at once by
  // default, so the ticket is already paid when the step returns.
  EXPECT_EQ(screens.tryAgainOffers, (std::vector<std::int32_t>{3}));
  EXPECT_EQ(Tickets(), ticketsBefore - 1) << "the try-again costs the ticket cost";
  // Accepting does not put the player back at once; the respawn delay runs first.
  world.engine.StepSeconds(1.1);
  EXPECT_TRUE(rig.run.state.IsRunning());
  EXPECT_EQ(refilled, 1);
  EXPECT_EQ(mode->AllowedAttempts(), 2) << "three hearts again, one in use";
  // Three attempts from the first set of hearts and the one now in progress.
  EXPECT_EQ(mode->AttemptsDone(), 4);
  Crash();
  // The 2 at the end shows that counting starts anew after the refill.
  EXPECT_EQ(lost, (std::vector<std::int32_t>{2, 1, 0, 2}));
  LevelGameEventMode::onLoseAttempt.RemoveListener(onLose);
  LevelGameEventMode::onResetAttempts.RemoveListener(onReset);
}

TEST_F(LevelGameEventTest, WithoutTheTicketCostTheLastHeartEndsTheRun) {
  RecordingScreens screens;
  // The start takes the only heart, so the first crash leaves none, and with all tickets spent no
  // try-again can be offered. The run ends without any waiting.
  event->allowedAttempts = 1;
  currencies->Ticket()->Spend(Tickets(), "Events");
  event->CreateSaveData(Local(2023, 1, 5));
  StartStage();
  Crash();
  EXPECT_FALSE(rig.run.state.IsInRun());
  EXPECT_TRUE(screens.tryAgainOffers.empty());
  EXPECT_EQ(event->CurrentLevelIndex(), 0) << "a loss keeps the stage";
}

TEST_F(LevelGameEventTest, ATimedStageDiesOfOutOfTimeJustAfterItsTargetAndFlipsDelayIt) {
  event->CreateSaveData(Local(2023, 1, 5));
  auto mode = StartStage();
  ASSERT_TRUE(mode->TargetTime().has_value());
  // Read from the mode because the draw decides which Easy level comes first, and their targets
  // differ.
  const float target = *mode->TargetTime();
  int outOfTime = 0;
  const auto counter = ZK::Callback<>::Bind(this, [&] { ++outOfTime; });
  LevelGameEventMode::onOutOfTime.AddListener(counter);
  // Taking a second off puts the stage clock at target minus 1 after the next step. Another 0.5
  // seconds gives target minus 0.5, and 0.6 more gives target plus 0.1, the first value past the
  // limit.
  rig.run.timer.SubtractTime(1.0f);
  world.engine.StepSeconds(target);
  EXPECT_EQ(outOfTime, 0) << "a flip took a second off";
  world.engine.StepSeconds(0.5);
  EXPECT_EQ(outOfTime, 0);
  world.engine.StepSeconds(0.6);
  EXPECT_EQ(outOfTime, 1);
  EXPECT_EQ(rig.run.end.deathReason, DeathReason::OutOfTime);
  EXPECT_TRUE(mode->IsPlayerDead());
  // The player is still waiting for the respawn, so the clock being past the target must not raise
  // the signal again.
  world.engine.StepSeconds(0.5);
  EXPECT_EQ(outOfTime, 1) << "no second raise before the respawn";
  world.engine.StepSeconds(0.6);
  EXPECT_TRUE(rig.run.state.IsRunning()) << "running out of time costs a heart";
  EXPECT_LT(rig.Elapsed(), 0.7) << "the clock starts again from zero";
  LevelGameEventMode::onOutOfTime.RemoveListener(counter);
}

TEST_F(LevelGameEventTest, AWonStagePaysItsRewardAndMovesOnAndTheLastWinStartsNothing) {
  event->CreateSaveData(Local(2023, 1, 5));
  // Called once for the whole event: it sends the run start and, as this is the first time, the
  // first start. The stages below are then started directly through the run state.
  EXPECT_TRUE(event->TryStartRun());
  EXPECT_EQ(analytics.events,
            (std::vector<std::string>{"EventRunStart:Level:Levels_A", "EventFirstStart:Level:Levels_A"}));
  analytics.events.clear();
  for (int stage = 0; stage < 3; ++stage) {
    SCOPED_TRACE(stage);
    // Read before the stage is played, because the win moves the current index on to the next
    // level.
    const std::string id = event->State()->levels[static_cast<std::size_t>(stage)].id;
    auto mode = StartStage();
    world.engine.StepSeconds(5.0);
    rig.run.state.Finish(DeathReason::None, EndState::Victory);
    EXPECT_EQ(event->CurrentLevelIndex(), stage + 1);
    EXPECT_TRUE(rig.run.state.RunEarnings().HasUnclaimedRewards());
    // Best times are kept in milliseconds, so five seconds give about 5000; the tolerance of 40
    // allows for the length of a frame.
    EXPECT_NEAR(service->GetBestTime(ZK::LevelID(id)), 5000, 40);
  }
  const std::string difficultyOfLast = "Hard";
  EXPECT_EQ(analytics.events.front().rfind("EventLevelStarted:", 0), 0u);
  EXPECT_EQ(analytics.events.back(),
            "EventLevelFinished:" + event->State()->levels[2].id + ":Won:" + difficultyOfLast + ":1");
  EXPECT_TRUE(event->HasBeatAllLevels());
  const std::int32_t ticketsBefore = Tickets();
  analytics.events.clear();
  // With all levels beaten the call still reports success, but it takes no ticket and sends no
  // event.
  EXPECT_TRUE(event->TryStartRun());
  EXPECT_EQ(Tickets(), ticketsBefore);
  EXPECT_TRUE(analytics.events.empty());
  EXPECT_EQ(event->State()->runs, 0) << "a level event never counts runs";
}

TEST_F(LevelGameEventTest, AStartWithoutTicketsFailsAndSpendsNothing) {
  event->CreateSaveData(Local(2023, 1, 5));
  // Empties the balance, so the start is refused before any analytics line is sent.
  currencies->Ticket()->Spend(Tickets(), "Events");
  EXPECT_FALSE(event->TryStartRun());
  EXPECT_TRUE(analytics.events.empty());
}

}  // namespace
}  // namespace eventtest
