/*
 * Checks how the fixed step follows the run and the time scale, by raising run events and setting
 * scales directly. At scale 1 the step is 1/15 s outside a run and the project's 0.02 s within
 * one, where it also shrinks with the scale.
 */
#include <gtest/gtest.h>

#include "core/lifecycle/Core.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "gameplay/RunTestSupport.h"

namespace runtest {
namespace {

class TimeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before OnInitialize, which replaces it with the 1/15 s step; set later, it would
    // overwrite that.
    engine::Time::SetFixedDeltaTime(0.02f);
    rig.time.OnInitialize(core);
    rig.time.onTimeScaleChanged.AddListener(ZK::Callback<float>::Bind(this, [this](float s) { scales.push_back(s); }));
  }

  engine::HeadlessEngine engine;
  ZK::Core core;
  RunRig rig;
  std::vector<float> scales;
};

TEST_F(TimeManagerTest, TheStepFollowsTheRunAndTheTimeScale) {
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 15.0f);
  rig.state.runStarted.Raise();
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  rig.time.SetTimescaleTo(0.5f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
  // 0.02 x 0 would be a step of zero, so the last step of 0.01 stays and only the scale changes.
  rig.time.SetTimescaleTo(0.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  rig.time.SetTimescaleTo(1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  rig.state.runFinished.Raise();
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 15.0f);
  // Three scale calls give five values, because the run's start and finish each report the scale
  // too.
  EXPECT_EQ(scales, (std::vector<float>{1.0f, 0.5f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(TimeManagerTest, ARunStartWhilePausedWaitsForTheNextScale) {
  rig.time.SetTimescaleTo(0.0f);
  rig.state.runStarted.Raise();
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 15.0f);
  EXPECT_FLOAT_EQ(rig.time.TargetFixedDeltaTime(), 0.02f);
  rig.time.SetTimescaleTo(1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(TimeManagerTest, AfterShutdownTheProjectStepStays) {
  core.OnShutdown.Raise();
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  // A manager still listening would set 1/15 s again here.
  rig.state.runFinished.Raise();
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

}  // namespace
}  // namespace runtest
