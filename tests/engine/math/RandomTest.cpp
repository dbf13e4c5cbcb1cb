/*
 * Checks the shared Random stream, the sources that can stand in for it, and the separately seeded
 * SeededRandom. Tests of the shared stream use a fixture that saves and restores its state,
 * because seeding it would otherwise leak into later tests. Boundary cases set a crafted state so
 * that the next draw is known, while range tests draw many values and look at the set they
 * produce.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/math/Random.h"

namespace engine {
namespace {

// A state whose next draw is exactly `output` (s0 = 0 makes the mixing term
// vanish, and x ^ (x >> 19) undoes itself on the last word).
RandomState StateGiving(std::uint32_t output) { return {0, 1, 2, output ^ (output >> 19)}; }

class SharedRandomTest : public ::testing::Test {
 protected:
  // Derived tests reseed freely; the state taken here goes back in TearDown.
  void SetUp() override { saved_ = Random::state(); }
  void TearDown() override { Random::SetState(saved_); }
  RandomState saved_;
};

TEST_F(SharedRandomTest, IntRangeExcludesMaximum) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // An empty or reversed range gives the minimum and does not throw, unlike SeededRandom below.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 1), 5);
  // The whole 32-bit span, which does not fit in an int.
  for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(SharedRandomTest, FloatRangeAndValueIncludeBothEnds) {
  // The low 23 bits are all ones here, which maps to the exact upper end.
  Random::SetState(StateGiving(0x007FFFFFu));
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
  Random::SetState(StateGiving(0xFF800000u));  // low 23 bits zero
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
  Random::SetState(StateGiving(0x007FFFFFu));
  EXPECT_EQ(Random::value(), 1.0f);
  Random::SetState(StateGiving(0u));
  EXPECT_EQ(Random::value(), 0.0f);
  // The integer range folds the draw by remainder: 10 + 13 % 10 = 13.
  Random::SetState(StateGiving(13u));
  EXPECT_EQ(Random::Range(10, 20), 13);
}

TEST_F(SharedRandomTest, SeedAndStateReproduceTheSequence) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000));
    return v;
  };
  Random::InitState(1234);
  auto first = draw();
  Random::InitState(1234);
  EXPECT_EQ(draw(), first);
  // Taken after 20 draws, so restoring it must resume mid-sequence and not from the seed.
  RandomState mid = Random::state();
  auto next = draw();
  Random::SetState(mid);
  EXPECT_EQ(draw(), next);
  Random::InitState(1235);
  EXPECT_NE(draw(), first);

  // Fixed across platforms and releases: seeded runs depend on it.
  XorShiftRandomSource src(1);
  EXPECT_EQ(src.NextUInt(), 0xDBFFF5AAu);
}

TEST_F(SharedRandomTest, ScriptedSourceAnswersInOrderAndIsRestored) {
  Random::InitState(99);
  // A separate source with the same seed predicts the first shared draw. Matching it after the
  // block proves that scripted answers used up nothing from the shared stream.
  int expectedAfter = XorShiftRandomSource(99).Range(0, 100);
  {
    ScriptedRandomSource script;
    script.PushInt(3).PushFloat(0.25f).PushFloat(1.0f);
    // Declared after the script so that it is destroyed first, putting the former source back
    // while the script still exists.
    ScopedRandomSource scope(script);
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(Random::value(), 1.0f);
    EXPECT_THROW(Random::Range(0, 10), std::logic_error);  // ran out

    script.PushInt(10);
    // A scripted answer is checked against the requested range, so 10 is refused for 0 to 10.
    EXPECT_THROW(Random::Range(0, 10), std::logic_error);  // max is excluded
    ScriptedRandomSource().PushFloat(0.5f);
  }
  EXPECT_EQ(Random::Range(0, 100), expectedAfter);
}

TEST(SeededRandomTest, SameSeedSameSequence) {
  SeededRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Next(0, 1000);
    EXPECT_EQ(x, b.Next(0, 1000));
    // The |= operator does not short-circuit, so c draws on each pass and stays in step with a and
    // b.
    differs |= x != c.Next(0, 1000);
  }
  EXPECT_TRUE(differs);
  // Fixed across platforms and releases: seeded runs depend on it.
  SeededRandom golden(12345);
  EXPECT_EQ(golden.NextUInt(), 0x89F4BEFDu);
}

TEST(SeededRandomTest, RangesAndArgumentChecks) {
  SeededRandom r(5);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Next(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
    double d = r.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    ASSERT_GE(r.Next(), 0);
    ASSERT_LT(r.Next(), INT_MAX);
  }
  // The range 3 to 7 holds four values, 3 to 6, and all of them must turn up.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(r.Next(8, 8), 8);
  EXPECT_EQ(r.Next(0), 0);
  // Equal bounds are accepted above, but a reversed range or a negative maximum throws.
  EXPECT_THROW(r.Next(9, 8), std::out_of_range);
  EXPECT_THROW(r.Next(-1), std::out_of_range);
  for (int i = 0; i < 100; ++i) EXPECT_LT(r.Next(INT_MIN, INT_MAX), INT_MAX);

  // Each Next form takes exactly one draw.
  SeededRandom x(77), y(77);
  // Two draws of different kinds on x are matched by two raw draws on y, so the third values agree
  // only if both streams advanced equally.
  x.Next(1, 5);
  x.NextDouble();
  y.NextUInt();
  y.NextUInt();
  EXPECT_EQ(x.NextUInt(), y.NextUInt());
}

}  // namespace
}  // namespace engine
