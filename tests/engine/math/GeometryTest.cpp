/*
 * Checks the small maths types: vectors, quaternions, colours and rectangles. Exact results are
 * compared directly, and those that pass through trigonometry or division are compared with a
 * tolerance. Together the tests pin down the conventions other code relies on, such as the
 * direction of positive angles, the byte order of packed colours and which rectangle edges count
 * as inside.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

// Rotated vectors carry rounding errors from sines and cosines, so each component is compared with
// a tolerance instead of ==.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(VectorTest, BasicOperations) {
  Vector3 a{1, 2, 3}, b{4, 5, 6};
  EXPECT_EQ(a + b, Vector3(5, 7, 9));
  EXPECT_EQ(b - a, Vector3(3, 3, 3));
  EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
  EXPECT_FLOAT_EQ(Vector3::Dot(a, b), 32.0f);
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_FLOAT_EQ(Vector3::Distance({0, 0, 0}, {3, 4, 0}), 5.0f);
  // The factor is clamped to 1, so 2.0 stops at b and does not run on past it.
  EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);

  Vector2 p{3, 4};
  EXPECT_FLOAT_EQ(p.magnitude(), 5.0f);
  EXPECT_FLOAT_EQ(p.normalized().magnitude(), 1.0f);
  // A zero vector has no direction; it stays zero where a plain division by its length would give
  // NaN.
  EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
  EXPECT_EQ(Vector3(p), Vector3(3, 4, 0));
  EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
  // Counter-clockwise angles are positive, so swapping the two vectors changes the sign.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
}

TEST(QuaternionTest, RotatesAboutZCounterClockwise) {
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
  // The back axis points the other way along z, so the same 90 degrees turns clockwise and right
  // ends up down.
  ExpectNear(Quaternion::AngleAxis(90, Vector3::back()) * Vector3::right(), Vector3::down());
  ExpectNear((Quaternion::EulerZ(30) * Quaternion::EulerZ(60)) * Vector3::right(), Vector3::up());
  ExpectNear(Quaternion::identity() * Vector3{1, 2, 3}, Vector3{1, 2, 3});
  ExpectNear(Quaternion::Inverse(Quaternion::EulerZ(40)) * (Quaternion::EulerZ(40) * Vector3{1, 2, 0}),
             Vector3{1, 2, 0});
}

TEST(QuaternionTest, EulerAnglesAreInZeroTo360) {
  EXPECT_NEAR(Quaternion::EulerZ(-90).eulerAngles().z, 270.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::EulerZ(450).eulerAngles().z, 90.0f, 1e-3f);
  // zAngle keeps the sign where eulerAngles wraps the same rotation to 270.
  EXPECT_NEAR(Quaternion::EulerZ(-90).zAngle(), -90.0f, 1e-3f);
  // The shorter way from 350 to 10 degrees crosses 0 and is 20 degrees long, not 340. Slerp takes
  // the same way, so its midpoint lies at 0 and not at 180.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::EulerZ(350), Quaternion::EulerZ(10)), 20.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Slerp(Quaternion::EulerZ(350), Quaternion::EulerZ(10), 0.5f).eulerAngles().z, 0.0f, 1e-3f);
}

TEST(ColorTest, ThirtyTwoBitFormAndHtmlText) {
  Color32 c(Color(1.0f, 0.5f, 0.0f, 0.25f));
  // Red is the highest byte and alpha the lowest. Channels are rounded: 0.5 * 255 = 127.5 becomes
  // 0x80, and 0.25 * 255 = 63.75 becomes 0x40.
  EXPECT_EQ(c.rgba(), 0xFF800040u);
  EXPECT_EQ(Color32::FromRgba(0x11223344u), Color32(0x11, 0x22, 0x33, 0x44));
  // Channels outside 0 to 1 are clamped before the conversion, so they cannot wrap around in a
  // byte.
  EXPECT_EQ(Color32(Color(2.0f, -1.0f, 0.0f, 1.0f)), Color32(255, 0, 0, 255));

  Color parsed;
  ASSERT_TRUE(Color::TryParseHtmlString("#FF000080", parsed));
  EXPECT_EQ(parsed.ToHtmlStringRGBA(), "FF000080");
  // The short form doubles each digit, and without alpha digits the colour is opaque.
  ASSERT_TRUE(Color::TryParseHtmlString("#0f0", parsed));
  EXPECT_EQ(Color32(parsed), Color32(0, 255, 0, 255));
  EXPECT_FALSE(Color::TryParseHtmlString("#12345", parsed));
  EXPECT_FALSE(Color::TryParseHtmlString("#GG0000", parsed));
}

TEST(ColorTest, HsvRoundTrip) {
  // Gray has no saturation and therefore no real hue, so it covers the case where the way back
  // must not depend on the hue.
  const Color colors[] = {Color::red(), Color(0.2f, 0.4f, 0.8f), Color(0.9f, 0.9f, 0.1f), Color::gray()};
  for (Color c : colors) {
    float h, s, v;
    Color::RGBToHSV(c, h, s, v);
    Color back = Color::HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, c.r, 1e-5f);
    EXPECT_NEAR(back.g, c.g, 1e-5f);
    EXPECT_NEAR(back.b, c.b, 1e-5f);
  }
}

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
  Rect r(0, 0, 10, 5);
  EXPECT_TRUE(r.Contains({0, 0}));
  // The maximum edges are outside, so a point on the border of two adjoining rectangles belongs to
  // just one of them.
  EXPECT_FALSE(r.Contains({10, 2}));
  EXPECT_EQ(r.center(), Vector2(5, 2.5f));
  EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
  // The two share only the edge at x = 10, which does not count as an overlap.
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
  // The last two arguments are the maximum corner, not a size: 4 - 1 and 6 - 2 give a width of 3
  // and a height of 4.
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

}  // namespace
}  // namespace engine
