/*
 * Builds a clamped vertical scroll view over a RecyclingList and checks that a small pool of row
 * objects stands in for thousands of items. The fixture does its setup in the constructor, so a
 * test starts with the first rows already bound. Tests move the content by drag, wheel or index,
 * then call ExpectBound, which compares the active children with the scroll offset. The binds
 * counter, raised in the bindRow callback, shows how much rebinding the movement cost.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "engine/ui/UITestUtil.h"

namespace {

using engine::Vector2;
using uitest::UIFixture;

constexpr int kRows = 10000;

// A 300 x 300 view at the screen's centre over 10,000 rows of 50 with 10
// between: six rows show at a time, one more is kept beyond each edge.
class RecyclingListTest : public ::testing::Test, protected UIFixture {
 protected:
  RecyclingListTest() : driver([this] { headless.StepFrame(); }) {
    engine::RectTransform* view = Centered("List", root(), {300, 300});
    view->gameObject()->AddComponent<engine::Image>();
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::MovementType::Clamped;
    // With anchors and pivot on the top edge, anchoredPosition.y is the distance scrolled down,
    // which ExpectBound relies on.
    content = RectIn("Content", view->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    scroll->content = content;

    engine::GameObject* row = engine::GameObject::CreateTemplate("Row");
    row->AddComponent<engine::RectTransform>();
    row->AddComponent<engine::Text>()->raycastTarget = false;
    list = view->gameObject()->AddComponent<engine::RecyclingList>();
    list->scrollRect = scroll;
    list->rowTemplate = row;
    list->rowHeight = 50;
    list->spacing = 10;
    list->bindRow = [this](engine::GameObject& r, int index) {
      ++binds;
      r.GetComponent<engine::Text>()->SetText("Item " + std::to_string(index));
    };
    list->SetCount(kRows);
    engine::UISystem::UpdateLayouts();
  }

  // Every row in use shows its own index and sits where that index lies;
  // the rows cover the view from the first one it shows.
  void ExpectBound() {
    const float top = content->anchoredPosition().y;
    // A row and its gap take 60: at an offset of 130 the first row in view is 2, and its own y is
    // -120.
    const int first = static_cast<int>(top / 60.0f);
    int active = 0;
    for (const engine::Transform* child : content->transform()->children()) {
      const engine::GameObject* row = child->gameObject();
      if (!row->activeSelf()) continue;
      ++active;
      const int index = list->IndexOf(*row);
      ASSERT_GE(index, 0);
      EXPECT_EQ(row->GetComponent<engine::Text>()->text(), "Item " + std::to_string(index));
      EXPECT_FLOAT_EQ(row->GetComponent<engine::RectTransform>()->anchoredPosition().y, -60.0f * index);
    }
    // Six rows from the first must exist, cut off at the last item: with 3 items at offset 0 the
    // loop ends at index 2.
    for (int i = first; i <= std::min(first + 5, list->count() - 1); ++i) EXPECT_NE(list->RowFor(i), nullptr) << i;
    EXPECT_LE(active, 8);
  }

  engine::UITestDriver driver;
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  engine::RecyclingList* list = nullptr;
  int binds = 0;
};

TEST_F(RecyclingListTest, TenThousandRowsMakeOnlyTheVisibleOnesAndRebindThemAsTheyScroll) {
  // No gap follows the last row, hence 10,000 x 60 - 10 = 599,990.
  EXPECT_FLOAT_EQ(content->rect().height, kRows * 60.0f - 10.0f);
  EXPECT_LE(list->rowsMade(), 8);
  ExpectBound();
  EXPECT_EQ(list->RowFor(0)->GetComponent<engine::Text>()->text(), "Item 0");

  // A fling: the drag lets go moving, the content glides on by inertia.
  ASSERT_TRUE(driver.Drag("List", {0, 1.5f}));
  driver.Settle();
  const float afterDrag = content->anchoredPosition().y;
  driver.StepFrames(30);
  EXPECT_GT(content->anchoredPosition().y, afterDrag) << "no inertia";
  ExpectBound();
  EXPECT_EQ(list->RowFor(0), nullptr);

  // The wheel, code and the far end.
  ASSERT_TRUE(driver.Scroll("List", {0, -3}));
  driver.Settle();
  driver.StepFrames(2);
  ExpectBound();
  list->ScrollToIndex(5000);
  ExpectBound();
  EXPECT_EQ(list->RowFor(5000)->GetComponent<engine::Text>()->text(), "Item 5000");
  // kRows is one past the last index, so this also checks that the target is held to the end of
  // the list.
  list->ScrollToIndex(kRows);
  ExpectBound();
  EXPECT_NE(list->RowFor(kRows - 1), nullptr);
  EXPECT_LE(list->rowsMade(), 9);
  // Jumping over thousands of rows must not bind the ones passed on the way.
  EXPECT_LT(binds, 200);
}

TEST_F(RecyclingListTest, ShorterItemsAndRefreshRebindTheRowsInView) {
  list->SetCount(3);
  EXPECT_EQ(list->RowFor(3), nullptr);
  ExpectBound();
  const int before = binds;
  list->Refresh();
  // The three items fit the view together, so a refresh binds exactly three rows.
  EXPECT_EQ(binds, before + 3);
  list->SetCount(0);
  EXPECT_EQ(list->RowFor(0), nullptr);
}

}  // namespace
