/*
 * Runs DecomposePolygon over a table of outlines and checks what it returns: success or refusal,
 * whether a problem was reported, and the shape of the pieces. Accepted outlines must give convex,
 * counter-clockwise pieces of 3 to 8 points whose areas add up to the expected total. Refused ones
 * must leave the list of pieces empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/ConvexDecomposition.h"

namespace {

using namespace engine;
using physics2d::DecomposePolygon;
using physics2d::SignedArea2;

// Takes the cross product at each corner, wrapping round at the end; a negative one is a right
// turn. The small slack lets straight corners pass. It expects counter-clockwise points.
bool Convex(const std::vector<Vector2>& p) {
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    Vector2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
  }
  return true;
}

std::vector<Vector2> Circle(int n, float r) {
  std::vector<Vector2> out;
  for (int i = 0; i < n; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

struct DecompCase {
  const char* what;
  std::vector<Vector2> path;
  bool ok;
  float area;  // 0 = not checked
  // Separate from ok, because an outline can be accepted and still be reported, as the bow tie is.
  bool expectProblem;
};

TEST(ConvexDecomposition, Table) {
  std::vector<Vector2> cw = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  std::vector<Vector2> l = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  // A 2 by 2 square with one corner repeated, one nearly repeated and an extra point in the middle
  // of its top side.
  std::vector<Vector2> dup = {{0, 0}, {0, 0}, {2, 0}, {2, 0.000001f}, {2, 2}, {1, 2}, {0, 2}};
  std::vector<Vector2> comb;
  for (int i = 0; i < 6; ++i) {
    comb.push_back({static_cast<float>(i), 2.0f});
    comb.push_back({static_cast<float>(i) + 0.5f, 1.0f});
  }
  comb.push_back({6, 2});
  comb.push_back({6, 0});
  comb.push_back({0, 0});
  // Built along the teeth from left to right and back along the bottom, the outline is clockwise;
  // reversing makes it counter-clockwise.
  std::reverse(comb.begin(), comb.end());
  const DecompCase cases[] = {
      {"clockwise square", cw, true, 1.0f, false},
      {"many-sided circle", Circle(20, 1.0f), true, 0.0f, false},
      {"concave L", l, true, 5.0f, false},
      {"duplicates and straight points", dup, true, 4.0f, false},
      {"saw-tooth", comb, true, 0.0f, false},
      {"two points", {{0, 0}, {1, 0}}, false, 0.0f, true},
      {"all on a line", {{0, 0}, {1, 0}, {2, 0}}, false, 0.0f, true},
      {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, true, 4.0f, true},
  };
  for (const DecompCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::vector<Vector2>> pieces;
    std::string problem;
    EXPECT_EQ(DecomposePolygon(c.path, 8, 0.005f, pieces, &problem), c.ok);
    EXPECT_EQ(!problem.empty(), c.expectProblem) << problem;
    if (!c.ok) {
      EXPECT_TRUE(pieces.empty());
      continue;
    }
    float total = 0.0f;
    for (const auto& p : pieces) {
      EXPECT_LE(p.size(), 8u);
      EXPECT_GE(p.size(), 3u);
      EXPECT_TRUE(Convex(p));
      EXPECT_GT(SignedArea2(p), 0.0f);
      total += SignedArea2(p) * 0.5f;
    }
    // The bow tie needs a stated area: its two halves cancel to a signed area of 0, while the
    // expected 4 is the 2 by 2 square around its points.
    if (c.area > 0.0f) {
      EXPECT_NEAR(total, c.area, 1e-4f);
    } else {
      // The absolute value is needed for clockwise outlines, whose signed area is negative.
      EXPECT_NEAR(total, std::fabs(SignedArea2(c.path)) * 0.5f, 1e-3f * std::fabs(SignedArea2(c.path)) + 1e-3f);
    }
  }
}

}  // namespace
