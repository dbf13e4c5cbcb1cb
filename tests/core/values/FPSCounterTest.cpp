#include <gtest/gtest.h>

#include <vector>

#include "core/values/FPSCounter.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/platform/MonotonicClock.h"

namespace ZK::Performance {
namespace {

TEST(FPSCounterTest, GroupedCounterFillsItsRing) {
  engine::HeadlessEngine engine(1.0 / 60.0);
  FPSCounter counter;
  ASSERT_TRUE(counter.GroupSampling());
  ASSERT_EQ(counter.Samples().size(), 20u);
  EXPECT_EQ(counter.FrameRate(), 0.0f);

  engine.StepFrame();
  counter.Update();
  EXPECT_EQ(counter.FrameRate(), 3.0f);  // (60 + 19 x 0.001) / 20, truncated
  for (int i = 1; i < 20; ++i) {
    engine.StepFrame();
    counter.Update();
  }
  EXPECT_EQ(counter.FrameRate(), 60.0f);

  engine.SetFrameDelta(1.0 / 30.0);
  for (int i = 0; i < 20; ++i) {
    engine.StepFrame();
    counter.Update();
  }
  EXPECT_EQ(counter.FrameRate(), 30.0f);
}

TEST(FPSCounterTest, ZeroLengthFramesAreSkipped) {
  engine::HeadlessEngine engine(1.0 / 60.0);
  FPSCounter grouped;
  FPSCounter single(0);
  engine.StepFrame();
  grouped.Update();
  single.Update();
  std::vector<float> ring = grouped.Samples();

  engine::Time::SetTimeScale(0.0f);
  engine.StepFrame();
  grouped.Update();
  single.Update();
  EXPECT_EQ(grouped.Samples(), ring);
  EXPECT_EQ(grouped.FrameRate(), 3.0f);
  EXPECT_EQ(single.FrameRate(), 60.0f);
  engine::Time::SetTimeScale(1.0f);
}

TEST(FPSCounterTest, SingleFramesAndSettings) {
  engine::HeadlessEngine engine(1.0 / 50.0);
  FPSCounter counter(0);
  EXPECT_FALSE(counter.GroupSampling());
  EXPECT_TRUE(counter.Samples().empty());
  engine.StepFrame();
  counter.Update();
  EXPECT_EQ(counter.FrameRate(), 50.0f);

  counter.forceIntResult = false;
  counter.Reset();
  engine.SetFrameDelta(1.0 / 48.5);
  engine.StepFrame();
  counter.Update();
  EXPECT_NEAR(counter.FrameRate(), 48.5f, 0.01f);

  // A ring that shrinks below the next write position starts again at 0.
  FPSCounter shrinking;
  for (int i = 0; i < 15; ++i) {
    engine.StepFrame();
    shrinking.Update();
  }
  shrinking.SetSampleCountSize(10);
  engine.StepFrame();
  shrinking.Update();
  EXPECT_EQ(shrinking.Samples().size(), 10u);
  shrinking.SetGroupSampling(false);
  EXPECT_FALSE(shrinking.GroupSampling());
  shrinking.SetSampleCountSize(0);
  shrinking.SetGroupSampling(true);
  EXPECT_FALSE(shrinking.GroupSampling());
}

TEST(FPSCounterTest, SystemTickCountsWholeSeconds) {
  engine::ScopedManualClock clock(5'000'000'000LL);
  FPSCounter counter(0);
  counter.SetUseSystemTick(true);
  for (int i = 0; i < 10; ++i) {
    counter.Update();
    EXPECT_EQ(counter.FrameRate(), 0.0f);
    clock.AdvanceMilliseconds(99);
  }
  clock.AdvanceMilliseconds(10);  // one second after the first frame
  counter.Update();
  EXPECT_EQ(counter.FrameRate(), 10.0f);
  counter.Update();
  EXPECT_EQ(counter.FrameRate(), 10.0f);
}

TEST(FPSCounterTest, SystemTickStartsEvenAfterTheCounterWrapped) {
  // About 25 days of uptime: the 32-bit millisecond tick is negative.
  engine::ScopedManualClock clock(2'200'000'000LL * 1'000'000LL);
  FPSCounter counter(0);
  counter.SetUseSystemTick(true);
  counter.Update();
  counter.Update();
  clock.AdvanceMilliseconds(1000);
  counter.Update();
  EXPECT_EQ(counter.FrameRate(), 2.0f);
}

}  // namespace
}  // namespace ZK::Performance
