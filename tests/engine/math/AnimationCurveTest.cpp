/*
 * Checks keyframe curves and colour gradients: values between keys, behaviour outside the key
 * range, and the ordering of keys. Curves blend two neighbouring keys with a cubic that uses their
 * tangents, while gradients blend colour and alpha from two separate key lists. Both accept keys
 * listed out of time order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, HermiteValuesBetweenKeys) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float t;
    float expected;
  };
  // The linear curve rises by 2 per unit of time, so 0.5 gives 1 and 1.5 gives 3. In the second
  // segment, time 2 is midway between keys at 1 and 3 with equal tangents, so the result is the
  // mean of 1 and 5.
  const Case cases[] = {
      {"linear middle", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
      {"linear three quarters", AnimationCurve::Linear(0, 0, 2, 4), 1.5f, 3.0f},
      {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      // Flat tangents: 3t^2 - 2t^3.
      {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      // p0 = 0, p1 = 0, m0 = 1 * dt(2), m1 = 0 at t = 0.5: h10 * 2 = 0.125 * 2.
      {"tangent only", AnimationCurve{Keyframe(0, 0, 0, 1), Keyframe(2, 0, 0, 0)}, 1.0f, 0.25f},
      {"second segment", AnimationCurve{Keyframe(0, 0), Keyframe(1, 1), Keyframe(3, 5)}, 2.0f, 3.0f},
      {"on a key", AnimationCurve{Keyframe(0, 0), Keyframe(1, 7), Keyframe(3, 5)}, 1.0f, 7.0f},
      {"constant", AnimationCurve::Constant(0, 1, 3), 0.3f, 3.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, EndsAreClampedAndEdgeCurvesAreSafe) {
  AnimationCurve curve = AnimationCurve::Linear(1, 10, 2, 20);
  EXPECT_EQ(curve.Evaluate(-5.0f), 10.0f);
  EXPECT_EQ(curve.Evaluate(99.0f), 20.0f);
  // NaN compares false with any time, so it needs a defined answer: the first key's value.
  EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 10.0f);
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  EXPECT_EQ(AnimationCurve{Keyframe(1, 4)}.Evaluate(0.0f), 4.0f);

  const float inf = std::numeric_limits<float>::infinity();
  // An infinite tangent turns the segment into a step: the left value holds until the time of the
  // right key is reached.
  AnimationCurve step{Keyframe(0, 1, 0, inf), Keyframe(1, 2, inf, 0)};
  EXPECT_EQ(step.Evaluate(0.9f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 2.0f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
  AnimationCurve curve{Keyframe(1, 1), Keyframe(0, 0)};
  EXPECT_EQ(curve.keys.front().time, 0.0f);
  EXPECT_EQ(curve.AddKey(0.5f, 9.0f), 1);
  // A second key at an existing time is refused with -1, and the first one stays.
  EXPECT_EQ(curve.AddKey(0.5f, 3.0f), -1);
  // Moving the key from 0.5 to 2 takes it past the key at 1, so its index changes from 1 to 2.
  // Indexes held by a caller can go stale this way.
  EXPECT_EQ(curve.MoveKey(1, Keyframe(2, 2)), 2);
  curve.RemoveKey(0);
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve.keys[0].time, 1.0f);
  EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);

  AnimationCurve loaded;
  // Writing to keys directly bypasses the sorting in the constructor, yet Evaluate must still find
  // the line from (0, 0) to (2, 4).
  loaded.keys = {Keyframe(2, 4, 2, 2), Keyframe(0, 0, 2, 2)};  // as a file might list them
  EXPECT_NEAR(loaded.Evaluate(1.0f), 2.0f, 1e-5f);
}

TEST(GradientTest, BlendAndFixedModes) {
  Gradient g;
  // Alpha entries are value first, then time: alpha falls from 1 at time 0 to 0 at time 1, while
  // blue turns to red.
  g.SetKeys({{Color::red(), 1.0f}, {Color::blue(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  Color mid = g.Evaluate(0.25f);
  EXPECT_NEAR(mid.r, 0.25f, 1e-6f);
  EXPECT_NEAR(mid.b, 0.75f, 1e-6f);
  EXPECT_NEAR(mid.a, 0.75f, 1e-6f);
  EXPECT_EQ(g.Evaluate(-1.0f), Color(0, 0, 1, 1));
  EXPECT_EQ(g.Evaluate(2.0f), Color(1, 0, 0, 0));

  g.mode = GradientMode::Fixed;
  // Fixed mode does not blend: it takes the next key after the time, here the red and the zero
  // alpha at time 1.
  EXPECT_EQ(g.Evaluate(0.25f), Color(1, 0, 0, 0));
  EXPECT_EQ(Gradient().Evaluate(0.5f), Color::white());
}

}  // namespace
}  // namespace engine
