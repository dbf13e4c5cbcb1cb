/*
 * Checks the run timer, which is driven by run state events and time scale changes, and the
 * separate countdown class Timer. Time passes only when a test steps the engine, so elapsed values
 * follow from the number of frames.
 */
#include <gtest/gtest.h>

#include "engine/loop/HeadlessEngine.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/run/RunTimer.h"
#include "gameplay/run/Timer.h"

namespace runtest {
namespace {

class RunTimerTest : public ::testing::Test {
 protected:
  // Each step is a tenth of a second, so ten frames make one second.
  engine::HeadlessEngine engine{0.1};
  RunRig rig;

  double Elapsed() { return rig.timer.GetElapsedTime(false).TotalSeconds(); }
};

TEST_F(RunTimerTest, RunsFromTheFirstAccelerationUntilDeath) {
  rig.timer.Initialize();
  EXPECT_TRUE(rig.timer.IsTimerRunning());
  rig.state.runStarted.Raise();
  // The timer runs after Initialize, but the start of a run halts it until the bike first
  // accelerates.
  EXPECT_FALSE(rig.timer.IsTimerRunning());
  engine.StepFrames(5);
  EXPECT_EQ(Elapsed(), 0.0);

  rig.state.playerFirstAccelerate.Raise();
  engine.StepFrames(10);
  EXPECT_NEAR(Elapsed(), 1.0, 1e-6);
  rig.state.playerDied.Raise();
  engine.StepFrames(10);
  EXPECT_NEAR(Elapsed(), 1.0, 1e-6);
  rig.timer.DeInitialize();
}

TEST_F(RunTimerTest, APauseStopsItAndAnyNonZeroScaleLetsAStartedTimerRunOn) {
  rig.timer.Initialize();
  rig.state.runStarted.Raise();
  rig.time.SetTimescaleTo(0.0f);
  rig.time.SetTimescaleTo(1.0f);
  engine.StepFrames(10);
  EXPECT_EQ(Elapsed(), 0.0) << "a stopwatch that never ran stays at zero";

  rig.state.playerFirstAccelerate.Raise();
  engine.StepFrames(10);
  rig.time.SetTimescaleTo(0.0f);
  engine.StepFrames(10);
  EXPECT_NEAR(Elapsed(), 1.0, 1e-6);
  rig.time.SetTimescaleTo(1.0f);
  engine.StepFrames(10);
  EXPECT_NEAR(Elapsed(), 2.0, 1e-6);

  // Stopped by death: the next non-zero scale lets it run on, since it has
  // run before.
  rig.state.playerDied.Raise();
  engine.StepFrames(10);
  EXPECT_NEAR(Elapsed(), 2.0, 1e-6);
  // Ten frames at half scale still add a full second, from 2 to 3, so the timer counts unscaled
  // time.
  rig.time.SetTimescaleTo(0.5f);
  engine.StepFrames(10);
  EXPECT_NEAR(Elapsed(), 3.0, 1e-6);
  rig.timer.DeInitialize();
}

TEST_F(RunTimerTest, TheReductionAndTheDisplayText) {
  rig.timer.SubtractTime(0.5f);
  EXPECT_EQ(rig.timer.GetSubtractedTime(), ZK::TimeSpan::FromSeconds(0.5));
  EXPECT_EQ(flipride::RunTimer::GetUIString(ZK::TimeSpan::FromSeconds(7.34)), "07<size=60%>.3");
  // Whole minutes are dropped, so 65 shows as 05, and tenths are cut off, not rounded: .27 gives
  // .2.
  EXPECT_EQ(flipride::RunTimer::GetUIString(ZK::TimeSpan::FromSeconds(65.27)), "05<size=60%>.2");
  EXPECT_EQ(flipride::RunTimer::GetUIString(ZK::TimeSpan::Zero), "00<size=60%>.0");
}

TEST_F(RunTimerTest, TimerReportsItsValueBeforeStartAndLatchesDone) {
  flipride::Timer timer(1.0f, true);
  EXPECT_TRUE(timer.IsDone());
  timer.Start();
  EXPECT_FALSE(timer.IsDone());
  EXPECT_FLOAT_EQ(timer.LerpValue(), 0.0f);
  engine.StepFrames(6);
  EXPECT_NEAR(timer.LerpValue(), 0.6f, 1e-4);
  // Twelve steps make 1.2 seconds, past the duration of 1.
  engine.StepFrames(6);
  EXPECT_TRUE(timer.IsDone());
  EXPECT_TRUE(static_cast<bool>(timer));
  timer.Stop();
  // Stopping ends the running but does not take back that the timer is done.
  EXPECT_TRUE(timer.IsDone());
  EXPECT_FALSE(timer.IsRunning());
}

}  // namespace
}  // namespace runtest
