#include <gtest/gtest.h>

#include "core/time/FPSCounter.h"
#include "engine/loop/HeadlessEngine.h"

namespace {

// Ticks once a frame, as its owner does, on the stepped clock.
float RateAfter(ZK::FPSCounter& counter, engine::HeadlessEngine& headless, int frames, double delta) {
  for (int i = 0; i < frames; ++i) {
    headless.StepFrame(delta);
    counter.Tick();
  }
  return counter.FrameRate();
}

TEST(FPSCounterTest, AGroupPublishesItsMeanRateWhenComplete) {
  engine::HeadlessEngine headless;
  ZK::FPSCounter counter;  // groups of 20
  EXPECT_EQ(counter.samplesCount(), 20);
  EXPECT_EQ(RateAfter(counter, headless, 19, 1.0 / 45.0), 0.0f) << "nothing measured before a group is full";
  EXPECT_FLOAT_EQ(RateAfter(counter, headless, 1, 1.0 / 45.0), 45.0f);
  // Ten frames at 30 and ten at 60: the mean over the group's time.
  RateAfter(counter, headless, 10, 1.0 / 30.0);
  EXPECT_FLOAT_EQ(RateAfter(counter, headless, 10, 1.0 / 60.0), 40.0f);
}

TEST(FPSCounterTest, NoGroupFollowsEveryFrameAndFractionsAreKeptWhenAsked) {
  engine::HeadlessEngine headless;
  ZK::FPSCounter perFrame(0);
  EXPECT_FLOAT_EQ(RateAfter(perFrame, headless, 1, 1.0 / 50.0), 50.0f);
  EXPECT_FLOAT_EQ(RateAfter(perFrame, headless, 1, 1.0 / 25.0), 25.0f);
  ZK::FPSCounter exact(2, false);
  EXPECT_NEAR(RateAfter(exact, headless, 2, 0.3), 3.3333f, 1e-3f);
  ZK::FPSCounter rounded(2);
  EXPECT_FLOAT_EQ(RateAfter(rounded, headless, 2, 0.3), 3.0f);
}

}  // namespace
