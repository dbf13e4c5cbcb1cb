/*
 * Checks how the four kinds of stat turn a level, counted from 1, into a value, and what they give
 * for levels or results outside their range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "economy/cards/stats/Stats.h"

namespace {

using ZK::CharacterSystem::Stats::CurvedStat;
using ZK::CharacterSystem::Stats::ExponentialStat;
using ZK::CharacterSystem::Stats::FloatLookupTableStat;
using ZK::CharacterSystem::Stats::LinearStat;

TEST(StatsTest, ALinearStatClampsTheLevelIntoItsRange) {
  LinearStat stat;
  stat.baseValue = 10.0f;
  stat.addPerLevel = 2.5f;
  stat.maxLevel = 5;
  EXPECT_FLOAT_EQ(stat.GetValue(0), 10.0f);
  EXPECT_FLOAT_EQ(stat.GetValue(3), 15.0f);
  // Level 9 is read as 5, so four steps are added: 10 + 4 * 2.5 = 20. TryGetValue does not clamp;
  // it refuses such a level and sets the value to 0.
  EXPECT_FLOAT_EQ(stat.GetValue(9), 20.0f);
  float value = -1.0f;
  EXPECT_FALSE(stat.TryGetValue(0, value));
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(stat.TryGetValue(6, value));
  EXPECT_TRUE(stat.TryGetValue(5, value));
  EXPECT_FLOAT_EQ(value, 20.0f);
}

TEST(StatsTest, AnExponentialStatRoundsHalvesToEven) {
  ExponentialStat stat;
  stat.baseValue = 3.0f;
  stat.multiplier = 1.5f;
  stat.maxLevel = 4;
  stat.roundValues = true;
  // The unrounded values are 3, 4.5, 6.75 and 10.125; only 4.5 is a half, and it goes to the even
  // 4.
  const float expected[] = {3.0f, 4.0f, 7.0f, 10.0f};
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(stat.GetValue(level), expected[level - 1]);
  }
  stat.roundValues = false;
  EXPECT_FLOAT_EQ(stat.GetValue(2), 4.5f);
  // An infinite product converts to the smallest int32.
  stat.roundValues = true;
  stat.baseValue = std::numeric_limits<float>::infinity();
  EXPECT_EQ(stat.GetValue(1), static_cast<float>(std::numeric_limits<std::int32_t>::min()));
}

TEST(StatsTest, ACurvedStatStaysWithinItsRange) {
  CurvedStat stat;
  stat.range = {10.0f, 20.0f};
  stat.maxLevel = 4;
  stat.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
  // The curve is read at level / maxLevel: 1 / 4 gives 0.5, halfway from 10 to 20. At level 4 it
  // gives 2, which would be 30 without the limit.
  EXPECT_FLOAT_EQ(stat.GetValue(1), 15.0f);
  EXPECT_FLOAT_EQ(stat.GetValue(4), 20.0f);
}

TEST(StatsTest, ALookupTableHoldsItsLastValueBeyondItsLength) {
  FloatLookupTableStat stat;
  stat.values = {1.0f, 2.0f, 3.0f};
  EXPECT_EQ(stat.MaxLevel(), 3);
  EXPECT_EQ(stat.GetValue(1), 1.0f);
  EXPECT_EQ(stat.GetValue(3), 3.0f);
  EXPECT_EQ(stat.GetValue(7), 3.0f);
}

}  // namespace
