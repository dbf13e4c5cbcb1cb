/*
 * Moves a manual clock by exact steps, so that elapsed times and the wrapping tick count can be
 * compared exactly, without sleeping.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/platform/Environment.h"
#include "engine/platform/MonotonicClock.h"
#include "engine/platform/Stopwatch.h"

namespace engine {
namespace {

TEST(StopwatchTest, AccumulatesOnlyWhileRunning) {
  ScopedManualClock clock(1'000'000'000);
  Stopwatch w = Stopwatch::StartNew();
  clock.AdvanceMilliseconds(250);
  EXPECT_EQ(w.elapsedMilliseconds(), 250);
  w.Stop();
  clock.AdvanceMilliseconds(1000);
  EXPECT_EQ(w.elapsedMilliseconds(), 250);
  w.Start();
  clock.AdvanceNanoseconds(1'500'000);
  // 250 ms and 1.5 ms of running time, without the stopped second, are 251.5 ms or 2,515,000 ticks
  // of 100 ns.
  EXPECT_EQ(w.elapsedTicks(), 2'515'000);
  EXPECT_DOUBLE_EQ(w.elapsedSeconds(), 0.2515);
  w.Restart();
  EXPECT_EQ(w.elapsedNanoseconds(), 0);
  EXPECT_TRUE(w.isRunning());
  w.Reset();
  EXPECT_FALSE(w.isRunning());
}

TEST(EnvironmentTest, TickCountWrapsLikeA32BitCounter) {
  constexpr std::int64_t kMs = 1'000'000;
  ScopedManualClock clock(0x7FFFFFFEll * kMs);
  std::int32_t before = Environment::tickCount();
  EXPECT_EQ(before, 0x7FFFFFFE);
  clock.AdvanceMilliseconds(5);
  // 0x7FFFFFFE plus 5 passes the largest 32-bit value and turns negative, yet the difference stays
  // 5.
  EXPECT_LT(Environment::tickCount(), 0);
  EXPECT_EQ(Environment::TicksSince(before), 5);
}

}  // namespace
}  // namespace engine
