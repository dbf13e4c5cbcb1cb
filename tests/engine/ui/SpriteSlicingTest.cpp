/*
 * Checks how a sprite made of vector shapes is fitted to a rectangle, either sliced, with fixed
 * borders and a stretched middle, or tiled. The slicing functions hand each finished outline to a
 * callback, and the tests reduce it to its bounding box to compare with a worked-out rectangle.
 * The last test runs the same sprite through an Image and reads the vertices the null back end
 * recorded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSlicing.h"
#include "engine/ui/UITestUtil.h"

namespace {

using namespace engine;

// Grows a box from the first point, so the outline must hold at least one.
Rect Bounds(const std::vector<Vector2>& outline) {
  Vector2 lo = outline.front(), hi = lo;
  for (const Vector2 p : outline) {
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// 100 x 100 with a border of 20: a whole-picture rectangle and a square
// filling the lower left corner.
Sprite PanelSprite() {
  Sprite s("Panel");
  s.nativeSize = {100, 100};
  s.border = {20, 20, 20, 20};
  s.shapes.push_back({});
  UISpriteShape corner;
  // Shape coordinates are fractions of the picture: 0.2 of 100 is 20, the border's width, so this
  // square fills exactly the part that slicing must not stretch.
  corner.max = {0.2f, 0.2f};
  s.shapes.push_back(corner);
  return s;
}

std::vector<Rect> Sliced(const Sprite& s, Rect area) {
  std::vector<Rect> out;
  uislicing::ForEachSlicedOutline(s, area, [&](const std::vector<Vector2>& o, Color) { out.push_back(Bounds(o)); });
  return out;
}

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST(SpriteSlicingTest, ASlicedSpriteKeepsItsBorderAndStretchesItsMiddle) {
  const Sprite s = PanelSprite();
  struct Case {
    const char* what;
    Rect area;
    Rect corner;
  };
  // In the last case the two side borders need 40 but have 30, so they shrink by 0.75 to 15; the
  // height has room, yet follows the same factor to keep corners square.
  const Case cases[] = {
      {"wide panel", Rect(10, 10, 400, 200), Rect(10, 10, 20, 20)},
      {"natural size", Rect(0, 0, 100, 100), Rect(0, 0, 20, 20)},
      {"smaller than the borders: they shrink evenly", Rect(0, 0, 30, 60), Rect(0, 0, 15, 15)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Rect> shapes = Sliced(s, c.area);
    ASSERT_EQ(shapes.size(), 2u);
    ExpectRect(shapes[0], c.area);
    ExpectRect(shapes[1], c.corner);
  }
  // Without a natural size the picture stretches whole.
  Sprite plain = PanelSprite();
  plain.nativeSize = {};
  // The corner now scales with the area: 0.2 x 400 = 80 and 0.2 x 200 = 40.
  ExpectRect(Sliced(plain, Rect(0, 0, 400, 200))[1], Rect(0, 0, 80, 40));
}

TEST(SpriteSlicingTest, ATiledSpriteRepeatsAWholeNumberOfTimesAtAboutItsSize) {
  const Sprite s = PanelSprite();
  std::vector<Rect> tiles;
  // 310 / 100 rounds to three tiles, stretched to 103.33 each; a height of 40 still gets one row.
  // Two outlines a tile make index 4 the whole-picture shape of the third.
  uislicing::ForEachTiledOutline(s, Rect(0, 0, 310, 40),
                                 [&](const std::vector<Vector2>& o, Color) { tiles.push_back(Bounds(o)); });
  ASSERT_EQ(tiles.size(), 6u);  // three tiles of two shapes, one row
  ExpectRect(tiles[0], Rect(0, 0, 310.0f / 3, 40));
  ExpectRect(tiles[4], Rect(2 * 310.0f / 3, 0, 310.0f / 3, 40));
  int huge = 0;
  // At natural size this area would take 10,000 tiles an axis; the limit keeps the work bounded.
  uislicing::ForEachTiledOutline(s, Rect(0, 0, 1e6f, 1e6f), [&](const std::vector<Vector2>&, Color) { ++huge; });
  EXPECT_EQ(huge, 2 * uislicing::kMostTilesPerAxis * uislicing::kMostTilesPerAxis);
}

class SlicedImageTest : public ::testing::Test, protected uitest::UIFixture {};

TEST_F(SlicedImageTest, ASlicedImageDrawsItsCornersAtNaturalSize) {
  Sprite sprite = PanelSprite();
  Image* image = Centered("Panel", root(), {400, 200})->gameObject()->AddComponent<Image>();
  image->sprite = &sprite;
  image->type = ImageType::Sliced;
  headless.StepFrame();
  const std::vector<DrawCommand>& frame = RenderSystem::nullBackend().lastFrame();
  ASSERT_EQ(frame.size(), 2u);
  std::vector<Vector2> corner;
  // The second command is the corner shape; stretched with the panel it would be 80 x 40 instead
  // of 20 x 20.
  for (const DrawVertex& v : frame[1].vertices) corner.push_back(v.position);
  const Rect drawn = Bounds(corner);
  EXPECT_NEAR(drawn.width, 20.0f, 1e-3f);
  EXPECT_NEAR(drawn.height, 20.0f, 1e-3f);
}

}  // namespace
