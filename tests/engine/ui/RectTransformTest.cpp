/*
 * Checks the arithmetic that turns anchors, pivot, position and size into rectangles, corners and
 * layouts. Tests of the plain geometry use a parent of known size placed off the origin, so a
 * mix-up of local and world space changes the numbers; those of screen points and layout groups
 * use the fixture's overlay canvas. Layout results are read only after an explicit layout update.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UITestUtil.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using uitest::UIFixture;

// `size` is added to the span between the anchors, so it is the full size when they coincide and a
// margin, often negative, when they stretch. The expected rectangle is x, y, width and height
// measured from the pivot.
struct RectCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, position, size;
  engine::Rect expectedRect;
  Vector2 expectedMin, expectedMax;  // world corners 0 and 2
};

class RectTransformTest : public ::testing::Test, protected UIFixture {
 protected:
  // A 400 x 200 parent centred at (100, 50) in world space.
  RectTransform* Parent() {
    // Spans (-100, -50) to (300, 150) in the world; the corners in the table below follow from
    // these edges.
    auto* go = engine::GameObject::Create("Parent");
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta({400, 200});
    rt->SetAnchoredPosition({100, 50});
    return rt;
  }
};

// Worked for "stretched with a margin": 400 - 20 = 380 wide, so the rectangle starts at -190 and
// the world corner at 100 - 190 = -90. For "upper left inset" the anchor is the parent's corner
// (-100, 150); moved by (10, -10), the pivot lands on (-90, 140).
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsGiveTheRectAndWorldCorners) {
  const RectCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {-50, -25, 100, 50},
       {50, 25},
       {150, 75}},
      {"stretched with a margin",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -20},
       {-190, -90, 380, 180},
       {-90, -40},
       {290, 140}},
      {"upper left inset", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {0, -50, 100, 50}, {-90, 90}, {10, 140}},
      {"lower right inset", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}, {-50, 0, 50, 50}, {245, -45}, {295, 5}},
      {"bar along the middle",
       {0, 0.5f},
       {1, 0.5f},
       {0.5f, 0},
       {0, 0},
       {0, 30},
       {-200, 0, 400, 30},
       {-100, 50},
       {300, 80}},
      {"moved off centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {30, -20},
       {10, 10},
       {0, 0, 10, 10},
       {130, 30},
       {140, 40}},
  };
  RectTransform* parent = Parent();
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = RectIn(c.name, parent->transform(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    EXPECT_EQ(rt->rect(), c.expectedRect);
    const auto corners = uitest::Corners(*rt);
    EXPECT_NEAR(corners[0].x, c.expectedMin.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, c.expectedMin.y, 1e-3f);
    EXPECT_NEAR(corners[2].x, c.expectedMax.x, 1e-3f);
    EXPECT_NEAR(corners[2].y, c.expectedMax.y, 1e-3f);
  }
}

TEST_F(RectTransformTest, OffsetsAndSizesFollowAParentThatChanges) {
  RectTransform* parent = Parent();
  // The size of (-20, -40) is shared by both sides around the centred pivot: 10 units of margin
  // left and right, 20 above and below.
  RectTransform* child = RectIn("Child", parent->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40});
  EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(child->offsetMax(), Vector2(-10, -20));
  // Moves the right edge only: 400 - 10 - 30 = 360 wide. The opposite offset has to stay as it
  // was.
  child->SetOffsetMax({-30, -20});
  EXPECT_EQ(child->rect().size(), Vector2(360, 160));
  EXPECT_EQ(child->offsetMin(), Vector2(10, 20));

  parent->SetSizeDelta({800, 200});
  // The margins of 10 and 30 are kept while the parent grows: 800 - 40 = 760.
  EXPECT_EQ(child->rect().size(), Vector2(760, 160));
  // The parent twice as large on screen: the corners follow.
  parent->transform()->SetLocalScale({2, 2, 1});
  const auto corners = uitest::Corners(*child);
  // The scale works around the parent's pivot at (100, 50), so the left edge lands on 100 - 780 =
  // -680 and, below, the top edge on 50 + 160 = 210.
  EXPECT_NEAR(corners[0].x, 100 + 2 * (-400 + 10), 1e-3f);
  EXPECT_NEAR(corners[2].y, 50 + 2 * (100 - 20), 1e-3f);
}

TEST_F(RectTransformTest, AMoveOfTheTransformIsTakenIntoTheAnchoredPosition) {
  RectTransform* parent = Parent();
  RectTransform* child = Centered("Child", parent->transform(), {10, 10}, {5, 5});
  // Settles the child at (5, 5) first, so that the next line is a move made on the transform
  // itself.
  child->SyncTransform();
  child->transform()->SetLocalPosition({25, -5, 0});
  EXPECT_EQ(child->anchoredPosition(), Vector2(25, -5));
  child->SetSizeDelta({20, 20});
  // Changing the size must not bring back the old (5, 5): the move has become the anchored
  // position.
  EXPECT_EQ(child->transform()->localPosition(), Vector3(25, -5, 0));
}

TEST_F(RectTransformTest, ScreenPointsReachLocalPointsOfAnOverlayCanvas) {
  // The overlay canvas covers the 540 x 960 screen, its centre at (270, 480).
  RectTransform* box = Centered("Box", root(), {100, 100}, {50, 0});
  Vector2 local;
  ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {330, 490}, nullptr, local));
  // The box's centre is at 270 + 50 = 320 on screen, so the point (330, 490) is 10 right of it and
  // 10 above.
  EXPECT_NEAR(local.x, 10, 1e-3f);
  EXPECT_NEAR(local.y, 10, 1e-3f);
  // The box spans 270..370 by 430..530. Its far corner still counts as inside; one pixel past the
  // right edge does not.
  EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(*box, {370, 530}, nullptr));
  EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(*box, {371, 480}, nullptr));

  canvas->SetScaleFactor(2.0f);
  engine::UISystem::UpdateLayouts();
  EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(270, 480));
  // At scale 2 the offset of 50 becomes 100 pixels and the half width 100, so the right edge is at
  // 470 and 469 is just inside.
  EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(*box, {270 + 100 + 99, 480}, nullptr));
}

TEST_F(RectTransformTest, AGridFillsRowsFromTheUpperLeft) {
  RectTransform* area = Centered("Grid", root(), {400, 300});
  auto* grid = area->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {100, 100};
  grid->constraint = engine::GridConstraint::FixedColumnCount;
  grid->constraintCount = 4;
  std::vector<RectTransform*> cells;
  // The cells' own 10 x 10 size is there to be replaced by the grid's cell size.
  for (int i = 0; i < 6; ++i) cells.push_back(Centered("Cell" + std::to_string(i), area->transform(), {10, 10}));
  engine::UISystem::UpdateLayouts();
  // Four columns of 100 fill the width of 400, with centres from -150 to 150. The top edge is at
  // 150, so the first row is centred at 100 and the second at 0, where the last two cells start
  // again from the left.
  const Vector2 expected[] = {{-150, 100}, {-50, 100}, {50, 100}, {150, 100}, {-150, 0}, {-50, 0}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const engine::Vector3 p = cells[static_cast<size_t>(i)]->transform()->localPosition();
    EXPECT_NEAR(p.x, expected[i].x, 1e-3f);
    EXPECT_NEAR(p.y, expected[i].y, 1e-3f);
    EXPECT_EQ(cells[static_cast<size_t>(i)]->rect().size(), Vector2(100, 100));
  }
}

TEST_F(RectTransformTest, AHorizontalLayoutSharesTheSurplusAmongFlexibleChildren) {
  RectTransform* row = Centered("Row", root(), {400, 50});
  auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 10;
  // With forced expansion off, only children that ask for flexible width share what is left over.
  layout->childForceExpandWidth = false;
  RectTransform* fixed = Centered("Fixed", row->transform(), {0, 0});
  auto* fixedElement = fixed->gameObject()->AddComponent<engine::LayoutElement>();
  fixedElement->SetPreferredWidth(90);
  RectTransform* flexible = Centered("Flexible", row->transform(), {0, 0});
  auto* flexibleElement = flexible->gameObject()->AddComponent<engine::LayoutElement>();
  flexibleElement->SetPreferredWidth(100);
  flexibleElement->SetFlexibleWidth(1);
  engine::UISystem::UpdateLayouts();
  EXPECT_NEAR(fixed->rect().width, 90, 1e-3f);
  // 400 less 10 of spacing, 90 and 100 leaves 200 over, all of it for the one flexible child: 100
  // + 200 = 300.
  EXPECT_NEAR(flexible->rect().width, 300, 1e-3f);
  // From the row's left edge at -200, 90 and the spacing of 10 come first, then half of the
  // child's own 300.
  EXPECT_NEAR(flexible->transform()->localPosition().x, -200 + 100 + 150, 1e-3f);
  EXPECT_NEAR(fixed->rect().height, 50, 1e-3f);
}

}  // namespace
