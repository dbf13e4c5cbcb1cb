/*
 * Checks interpolation, bounds, random picks and percent conversion of the small range types, and
 * the evaluation of scaled curves. Random picks are tested in two ways: a recording source gives
 * fixed answers and notes the limits it was asked for, while seeded generators show that results
 * stay in range. A ScopedRandomSource puts the chosen source in place before the first pick, since
 * GetRandom and Roll are not handed one. The seeded overload is passed its generator instead and
 * is compared with a twin draw by draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/values/MinMaxFloat.h"
#include "core/values/MinMaxInt.h"
#include "core/values/Percentage.h"
#include "core/values/ScaledCurve.h"
#include "engine/math/Random.h"

namespace ZK {
namespace {

// Answers every draw with a fixed value and remembers the ranges asked for.
class RecordingSource final : public engine::IRandomSource {
 public:
  int intAnswer = 0;
  float floatAnswer = 0.0f;
  std::vector<std::pair<int, int>> intRanges;
  std::vector<std::pair<float, float>> floatRanges;
  int valueDraws = 0;

  int Range(int min, int max) override {
    intRanges.emplace_back(min, max);
    return intAnswer;
  }
  float Range(float min, float max) override {
    floatRanges.emplace_back(min, max);
    return floatAnswer;
  }
  float value() override {
    ++valueDraws;
    return floatAnswer;
  }
  void InitState(int) override {}
};

TEST(RangesTest, FloatRangeInterpolationAndBounds) {
  MinMaxFloat r(2, 4);
  EXPECT_FLOAT_EQ(r.Lerp(1.5f), 4);
  EXPECT_FLOAT_EQ(r.Lerp(-3), 2);
  EXPECT_FLOAT_EQ(r.Lerp(0.25f), 2.5f);
  EXPECT_FLOAT_EQ(r.InverseLerp(5), 1);
  EXPECT_FLOAT_EQ(r.InverseLerp(3), 0.5f);
  // A range of zero width has nothing to divide by; the answer is 0.
  EXPECT_FLOAT_EQ(MinMaxFloat(3, 3).InverseLerp(3), 0);
  EXPECT_FLOAT_EQ(r.Clamp(1), 2);
  EXPECT_FLOAT_EQ(r.Clamp(9), 4);
  EXPECT_TRUE(r.CheckBounds(4));
  EXPECT_FALSE(r.CheckBounds(4.01f));
}

TEST(RangesTest, IntRangeLerpRoundsHalvesToEvenAndLimits) {
  MinMaxInt r(0, 4);
  // With a width of 4, 0.625 gives 2.5 and rounds to 2, 0.875 gives 3.5 and rounds to 4, and 0.375
  // gives 1.5 and rounds to 2. Factors of 2 and -1 are limited to the ends.
  const std::pair<float, int> cases[] = {{0.625f, 2}, {0.875f, 4}, {0.375f, 2}, {2, 4}, {-1, 0}, {0.5f, 2}};
  for (const auto& [t, expected] : cases) EXPECT_EQ(r.Lerp(t), expected) << t;
  // Non-finite or huge factors stay within the range instead of overflowing.
  EXPECT_EQ(r.Lerp(1e30f), 4);
  EXPECT_EQ(r.Lerp(-1e30f), 0);
  // Infinity lands on the minimum, like NaN, whereas the finite 1e30 lands on the maximum.
  EXPECT_EQ(r.Lerp(std::numeric_limits<float>::infinity()), 0);
  EXPECT_EQ(MinMaxInt(-2147483647, 2147483647).Lerp(1e30f), 2147483647);
  EXPECT_EQ(r.Lerp(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(r.Clamp(-5), 0);
  EXPECT_TRUE(r.CheckBounds(4));
}

TEST(RangesTest, RandomPicksExcludeOrIncludeTheMaximum) {
  RecordingSource source;
  engine::ScopedRandomSource scope(source);

  source.intAnswer = 2;
  EXPECT_EQ(MinMaxInt(0, 3).GetRandom(), 2);
  // The conversion to int draws too. The answer 2 lies outside 5 to 9 and comes back unchanged, so
  // the pick relies on its source to keep to the range.
  EXPECT_EQ(static_cast<int>(MinMaxInt(5, 9)), 2);
  MinMaxInt(0, 3).GetRandomInclusive();
  source.floatAnswer = 4;
  EXPECT_FLOAT_EQ(MinMaxFloat(2, 4).GetRandom(), 4);
  EXPECT_FLOAT_EQ(static_cast<float>(MinMaxFloat(1, 2)), 4);

  const std::vector<std::pair<int, int>> asked = {{0, 3}, {5, 9}, {0, 4}};
  EXPECT_EQ(source.intRanges, asked);
  const std::vector<std::pair<float, float>> floatAsked = {{2, 4}, {1, 2}};
  EXPECT_EQ(source.floatRanges, floatAsked);

  // The inclusive pick at the top of int32 shifts the draw instead of
  // overflowing max + 1.
  source.intRanges.clear();
  source.intAnswer = 2147483646;
  // Asking for 9 up to 2147483647 exclusive and adding 1 to the drawn 2147483646 gives the maximum
  // without computing 2147483648.
  EXPECT_EQ(MinMaxInt(10, 2147483647).GetRandomInclusive(), 2147483647);
  EXPECT_EQ(source.intRanges, (std::vector<std::pair<int, int>>{{9, 2147483647}}));
}

TEST(RangesTest, EnginePicksStayWithinTheirRanges) {
  engine::XorShiftRandomSource generator(7);
  engine::ScopedRandomSource scope(generator);
  EXPECT_EQ(MinMaxInt(1, 1).GetRandom(), 1);
  bool sawTop = false;
  for (int i = 0; i < 2000; ++i) {
    int v = MinMaxInt(0, 3).GetRandom();
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    int w = MinMaxInt(0, 3).GetRandomInclusive();
    ASSERT_GE(w, 0);
    ASSERT_LE(w, 3);
    sawTop = sawTop || w == 3;
  }
  EXPECT_TRUE(sawTop);
}

TEST(RangesTest, PercentageRollsAndReadsWholePercents) {
  RecordingSource source;
  engine::ScopedRandomSource scope(source);

  source.floatAnswer = 0;
  EXPECT_TRUE(Percentage(0).Roll());
  source.floatAnswer = 1;
  EXPECT_TRUE(Percentage(100).Roll());
  // The default chance is a half, and a draw equal to the chance still succeeds.
  source.floatAnswer = 0.5f;
  EXPECT_TRUE(Percentage().Roll());
  source.floatAnswer = 0.51f;
  EXPECT_FALSE(Percentage().Roll());
  EXPECT_EQ(source.valueDraws, 4);

  Percentage p;
  // 12.5 rounds to 12 and 37.5 to 38, halves going to the even number.
  p.chance = 0.125f;
  EXPECT_EQ(p.Percent(), 12);
  p.chance = 0.375f;
  EXPECT_EQ(p.Percent(), 38);
  p.SetPercent(25);
  EXPECT_FLOAT_EQ(p.chance, 0.25f);
  p.chance = 1e30f;
  EXPECT_EQ(p.Percent(), std::numeric_limits<std::int32_t>::max());
  EXPECT_FLOAT_EQ(Percentage(7).chance, 0.07f);
  EXPECT_EQ(Percentage::MaxPercentage, 100);
}

TEST(RangesTest, ScaledCurves) {
  // The default curve reads 1, 0.5 and 0 at times 0, 0.5 and 1 before the scale of 2 is applied.
  ScaledCurve fallback;
  fallback.scale = 2;
  EXPECT_FLOAT_EQ(fallback.Evaluate(0), 2);
  EXPECT_FLOAT_EQ(fallback.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(fallback.Evaluate(1), 0);
  EXPECT_FLOAT_EQ(fallback.EndTime(), 1);

  ScaledCurve flat(3, 2, 5);
  EXPECT_FLOAT_EQ(flat.Evaluate(0), 3);
  EXPECT_FLOAT_EQ(flat.Evaluate(2), 5);
  EXPECT_FLOAT_EQ(flat.Evaluate(1), 4);
  EXPECT_FLOAT_EQ(flat.EndTime(), 2);

  ScaledCurve empty(std::vector<engine::Keyframe>{});
  EXPECT_FLOAT_EQ(empty.EndTime(), 0);
}

TEST(RangesTest, TheSeededInclusivePickTakesOneDrawOfItsGenerator) {
  engine::SeededRandom random(11);
  engine::SeededRandom twin(11);
  bool sawBottom = false, sawTop = false;
  for (int i = 0; i < 200; ++i) {
    const int v = MinMaxInt(2, 4).GetRandomInclusive(random);
    // Next excludes its upper limit, so 5 stands for an inclusive 4. Equal results on each pass
    // also show that one pick uses one draw.
    ASSERT_EQ(v, twin.Next(2, 5));
    sawBottom = sawBottom || v == 2;
    sawTop = sawTop || v == 4;
  }
  EXPECT_TRUE(sawBottom && sawTop);
  EXPECT_EQ(MinMaxInt(7, 7).GetRandomInclusive(random), 7);
  twin.Next(7, 8);
  EXPECT_EQ(random.Next(), twin.Next());  // the single-value range drew once as well
  EXPECT_THROW(MinMaxInt(3, 1).GetRandomInclusive(random), std::out_of_range);
}

}  // namespace
}  // namespace ZK
