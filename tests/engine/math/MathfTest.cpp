/*
 * Pins the numeric edge cases of Mathf by comparing direct calls with worked results. The tests
 * share no state, so their order does not matter. Table-driven tests stream the inputs into the
 * failure message, which shows the row that broke.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(MathfTest, RoundToIntTakesHalvesToEven) {
  struct Case {
    float in;
    int out;
  };
  // An exact tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The rows at 2.4999
  // and 2.5001 show that values just beside a tie still go to the nearest integer.
  const Case cases[] = {{0.5f, 0},   {1.5f, 2},    {2.5f, 2},    {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                        {-2.5f, -2}, {2.4999f, 2}, {2.5001f, 3}, {-2.6f, -3}, {0.0f, 0}};
  for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
  EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
}

TEST(MathfTest, ConversionsToIntSaturateInsteadOfOverflowing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Casting a NaN or a float outside the int range is undefined in C++, so these inputs need a
  // fixed answer.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::RoundToInt(-1e20f), INT_MIN);
  EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
  EXPECT_EQ(Mathf::CeilToInt(Mathf::NegativeInfinity), INT_MIN);
  EXPECT_EQ(Mathf::RoundToInt(nan), 0);
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
}

TEST(MathfTest, AnglesWrapTheShortWay) {
  struct Case {
    float from, to, delta;
  };
  // The delta lies above -180 and up to 180 inclusive: 0 to 270 gives 270 - 360 = -90, and a half
  // turn either way gives +180.
  const Case cases[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20}, {10, 350, -20},
                        {0, 180, 180}, {0, -180, 180}, {720, 0, 0},   {-90, 90, 180}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.from, c.to), c.delta) << c.from << " -> " << c.to;
  // The result is not wrapped back into one turn: 350 + 0.5 * 20 = 360.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

TEST(MathfTest, RepeatAndPingPong) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 5.0f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 5.0f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.0f), 1.5f);
}

TEST(MathfTest, InterpolationClampsAndHandlesEqualEnds) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(MathfTest, ApproximatelyIsRelative) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  // A gap of about 0.05 passes at this size, though 0.001 fails next to 1.
  EXPECT_TRUE(Mathf::Approximately(100000.0f, 100000.05f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(MathfTest, SmoothDampConvergesAndSurvivesAZeroFrame) {
  float v = 0.0f, x = 0.0f;
  // 300 steps of 1/60 s make 5 s, many times the 0.3 s smoothing time; v carries the velocity
  // between calls.
  for (int i = 0; i < 300; ++i) x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, Mathf::Infinity, 1.0f / 60);
  EXPECT_NEAR(x, 10.0f, 1e-3f);

  // Already at the target with no time passing: no NaN velocity.
  float vel = 0.0f;
  EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, vel, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
  EXPECT_FALSE(std::isnan(vel));
}

}  // namespace
}  // namespace engine
