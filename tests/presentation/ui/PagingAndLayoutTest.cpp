/*
 * Runs the paging scroll view, the layout components and the scroll helpers in a headless UI and
 * compares the resulting positions and sizes. Paging tests send touches and button requests, then
 * step enough frames for the movement to end before they look at the page. Layout tests change
 * sizes and either step frames or update the layouts directly. The scroll helper tests work out
 * normalised positions from a viewport, its content and a child.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITestUtil.h"
#include "presentation/ui/LayoutComponents.h"
#include "presentation/ui/ScrollSnapRect.h"
#include "presentation/ui/ScrollViewExtensions.h"

namespace {

using namespace flipride;
using engine::Vector2;

// Three 800-wide pages in a viewport at the centre of a 1080 x 1920 screen.
class PagingTest : public ::testing::Test, protected uitest::UIFixture {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1080, 1920, false);
    // Applies the new screen size to the layout before rectangles are placed in it.
    engine::UISystem::UpdateLayouts();
    view = Centered("View", root(), {800, 600});
    view->gameObject()->AddComponent<engine::Image>();
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // Without inertia and with unrestricted movement the scroll rect neither glides on nor springs
    // back, so where the content comes to rest is decided by the pager.
    scroll->inertia = false;
    scroll->movementType = engine::MovementType::Unrestricted;
    // Anchored and pivoted at the left edge, 2400 wide for three pages of 800. Position 0 shows
    // the first page, -800 the second and -1600 the third.
    content = RectIn("Content", view->transform(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {2400, 0});
    scroll->content = content;
    for (int i = 0; i < pages; ++i)
      RectIn("Page" + std::to_string(i), content->transform(), {0, 0}, {0, 1}, {0, 0}, {800.0f * i, 0}, {100, 0});
    prev = ButtonAt("Prev", {-450, 0});
    next = ButtonAt("Next", {450, 0});
    pager = view->gameObject()->AddComponent<ScrollSnapRect>();
    pager->scrollView = scroll;
    pager->prevButton = prev;
    pager->nextButton = next;
    // Connected before OpenPage below, so the events of the opening page are recorded too; tests
    // that count events clear the lists first.
    pager->newPageSelected.Connect([this](std::int32_t p) { selected.push_back(p); });
    pager->arrivedAtPage.Connect([this](std::int32_t p) { arrived.push_back(p); });
    // Fields set after the component was added: what enabling does.
    pager->OpenPage(pager->startingPage, -1);
    headless.StepFrame();
  }
  engine::Button* ButtonAt(const std::string& name, Vector2 at) {
    engine::RectTransform* rt = Centered(name, root(), {80, 80}, at);
    rt->gameObject()->AddComponent<engine::Image>();
    return rt->gameObject()->AddComponent<engine::Button>();
  }
  // A drag from the centre, `dx` pixels over `frames` frames (60 a second).
  void Drag(float dx, int frames) {
    touch->Press(Vector2{540, 960});
    headless.StepFrame();
    for (int i = 1; i <= frames; ++i) {
      touch->Move({540 + dx * static_cast<float>(i) / frames, 960});
      headless.StepFrame();
    }
    touch->Release();
    headless.StepFrame();
    headless.StepFrames(120);
  }

  const int pages = 3;
  engine::RectTransform* view = nullptr;
  engine::RectTransform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::Button* prev = nullptr;
  engine::Button* next = nullptr;
  ScrollSnapRect* pager = nullptr;
  std::vector<std::int32_t> selected, arrived;
};

TEST_F(PagingTest, AFastSwipeTurnsThePageAndASlowDragSettlesOnTheNearest) {
  EXPECT_EQ(pager->pageCount, 3);
  // Positions are those of the content, which moves left as the page number rises, hence the minus
  // sign.
  EXPECT_EQ(pager->pagePositions[2], Vector2(-1600, 0));
  EXPECT_FLOAT_EQ(pager->fastSwipeThresholdLimit, 800);
  Drag(-300, 12);  // 0.2 s: |300 / 1080| = 0.28 > 0.2 and 300 < 800
  EXPECT_EQ(pager->currentPage, 1);
  EXPECT_EQ(content->anchoredPosition(), Vector2(-800, 0));
  // The content is dragged from -800 to about -1100, which is 300 from the second page and 500
  // from the third, so it returns to the second.
  Drag(-300, 24);  // 0.4 s: the nearest page again
  EXPECT_EQ(pager->currentPage, 1);
  // The drag ends near -1650, about 50 from the third page, so the nearest page is already the
  // next one.
  Drag(-850, 6);  // longer than a page: never a fast swipe
  EXPECT_EQ(pager->currentPage, 2);
}

TEST_F(PagingTest, ButtonsStepAndHideAtTheEndsAndRequestsOutOfRangeClamp) {
  EXPECT_FALSE(prev->gameObject()->activeSelf());
  pager->NextScreen();
  // Gives the page movement a second to finish before the next request.
  headless.StepFrames(60);
  pager->NextScreen();
  headless.StepFrames(60);
  EXPECT_EQ(pager->currentPage, 2);
  EXPECT_FALSE(next->gameObject()->activeSelf());
  pager->NextScreen();  // the last page again
  headless.StepFrames(60);
  EXPECT_EQ(pager->currentPage, 2);
  // A negative request falls back to the starting page, not to page 0. Setting 1 here makes the
  // two distinguishable.
  pager->startingPage = 1;
  pager->OpenPage(-5, -1);
  EXPECT_EQ(pager->currentPage, 1);
  pager->OpenPage(9, -1);
  EXPECT_EQ(pager->currentPage, 2);
  // The earlier page changes have filled both lists, so they are emptied to isolate the next
  // request.
  arrived.clear();
  selected.clear();
  pager->OpenPage(2, -1);  // the same page: arrives again, no new selection
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(arrived, (std::vector<std::int32_t>{2}));
}

TEST_F(PagingTest, ABlockerHoldsThePagerStill) {
  struct Busy : IScrollSnapRectInputBlocker {
    bool IsBlocking() const override { return true; }
  } busy;
  pager->AddInputBlocker(&busy);
  // The blocker is noticed on a frame, not at the moment it is added.
  headless.StepFrame();
  EXPECT_FALSE(scroll->enabled());
  pager->NextScreen();
  Drag(-300, 12);
  EXPECT_EQ(pager->currentPage, 0);
  // Passing null takes the place of the blocker and releases the pager. It also means that no
  // pointer to the local object is left when the test body ends.
  pager->AddInputBlocker(nullptr);
  headless.StepFrame();
  EXPECT_TRUE(scroll->enabled());
}

TEST_F(PagingTest, AContentWithoutActivePagesLeavesThePagerWhereItIs) {
  // Inactive children do not count as pages, so the next OpenPage finds none and empties the
  // position list.
  for (engine::Transform* page : content->transform()->children()) page->gameObject()->SetActive(false);
  pager->OpenPage(0, -1);
  EXPECT_EQ(pager->pageCount, 0);
  // With no positions to index, a step, a direct move and a drag must all pass without effect.
  pager->NextScreen();
  pager->MoveToPage(1);
  Drag(-300, 12);
  EXPECT_TRUE(pager->pagePositions.empty());
}

class LayoutHelpersTest : public ::testing::Test, protected uitest::UIFixture {};

TEST_F(LayoutHelpersTest, ACentredGridCentresAnIncompleteLastRow) {
  engine::RectTransform* area = Centered("Grid", root(), {500, 300});
  auto* grid = area->gameObject()->AddComponent<CenteredGridLayoutGroup>();
  grid->cellSize = {100, 100};
  grid->constraint = engine::GridConstraint::FixedColumnCount;
  grid->constraintCount = 4;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  std::vector<engine::RectTransform*> cells;
  // The size of 1 by 1 is a placeholder; the grid gives the cells its own cell size.
  for (int i = 0; i < 6; ++i) cells.push_back(Centered("Cell" + std::to_string(i), area->transform(), {1, 1}));
  engine::UISystem::UpdateLayouts();
  // Four columns of 100 centred on 0 have their centres at -150 to 150. The last row holds two
  // cells, 200 wide together, so it is centred by itself at -50 and 50.
  const float expectedX[] = {-150, -50, 50, 150, -50, 50};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(cells[static_cast<size_t>(i)]->transform()->localPosition().x, expectedX[i], 1e-3f);
  }
  // The grid is 300 high and filled from the top, so the first row is centred at 100 and the
  // second at 0.
  EXPECT_NEAR(cells[4]->transform()->localPosition().y, 0, 1e-3f);
}

TEST_F(LayoutHelpersTest, ASizeCopyHappensOnTheTwoFramesAfterAChange) {
  engine::RectTransform* source = Centered("Source", root(), {100, 50});
  engine::RectTransform* target = Centered("Target", root(), {10, 10});
  auto* copy = source->gameObject()->AddComponent<SizeCopyOnChange>();
  copy->copyTo = target;
  copy->copyHeight = true;
  copy->add = {5, 5};
  // Lets the copies caused by the initial setup run out, so that those seen later come from the
  // change below.
  headless.StepFrames(3);
  // A size that no copy would produce; writing it back before a frame shows whether that frame
  // copied.
  const Vector2 sentinel{1, 1};
  target->SetSizeDelta(sentinel);
  source->SetSizeDelta({100, 80});
  headless.StepFrame();  // the change is seen
  EXPECT_EQ(target->sizeDelta(), sentinel);
  headless.StepFrame();
  // Width is not copied, so the target keeps its own 1 and gains the added 5. Height is taken from
  // the source: 80 plus 5.
  EXPECT_EQ(target->sizeDelta(), Vector2(6, 85));
  target->SetSizeDelta(sentinel);
  headless.StepFrame();
  EXPECT_EQ(target->sizeDelta(), Vector2(6, 85));
  target->SetSizeDelta(sentinel);
  headless.StepFrames(3);
  EXPECT_EQ(target->sizeDelta(), sentinel) << "only two copies";
  EXPECT_FALSE(copy->IsRunning());
}

TEST_F(LayoutHelpersTest, AnAutoElementReportsItsChildrensMinimumsAndTheLayoutAnnouncesItsPasses) {
  engine::RectTransform* row = Centered("Row", root(), {400, 50});
  auto* layout = row->gameObject()->AddComponent<Zk_HorizontalLayoutGroup>();
  int passes = 0;
  layout->LayoutRecalculated().Connect([&] { ++passes; });
  engine::RectTransform* holder = Centered("Holder", row->transform(), {0, 0});
  auto* autoElement = holder->gameObject()->AddComponent<AutoLayoutElement>();
  for (float w : {30.0f, 45.0f}) {
    engine::RectTransform* child = Centered("Child", holder->transform(), {0, 0});
    auto* e = child->gameObject()->AddComponent<engine::LayoutElement>();
    // Minimum widths of 30 and 45 add up to 75, and heights of 10 and 15 to 25. The sum of the
    // minimum heights is also what the element reports as its preferred height.
    e->SetMinWidth(w);
    e->SetMinHeight(w / 3);
  }
  autoElement->ForceRebuild();
  EXPECT_FLOAT_EQ(autoElement->minWidth(), 75);
  EXPECT_FLOAT_EQ(autoElement->preferredHeight(), 25);
  engine::UISystem::UpdateLayouts();
  // A lower bound, since one update may run more than one layout pass.
  EXPECT_GE(passes, 1);
}

}  // namespace

namespace {

using namespace flipride;
using engine::Vector2;

class ScrollHelpersTest : public ::testing::Test, protected uitest::UIFixture {};

TEST_F(ScrollHelpersTest, AChildIsScrolledToTheCentreAndVisibilityIsTested) {
  engine::RectTransform* view = Centered("View", root(), {200, 200});
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->vertical = false;
  engine::RectTransform* content = Centered("Content", view->transform(), {1000, 200});
  scroll->content = content;
  scroll->SetHorizontalNormalizedPosition(0.0f);
  // A child 700 units from the content's left end.
  engine::RectTransform* child =
      RectIn("Child", content->transform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {700, 0}, {100, 100});
  // Computes the position without scrolling. To centre a child at 700 the 200 wide viewport must
  // start at 600, and the scrollable range is 1000 - 200 = 800, which gives 0.75.
  const auto [h, v] = ScrollViewExtensions::CalculateScrollToCenter(*scroll, *child);
  EXPECT_NEAR(h, (700.0f - 100.0f) / 800.0f, 1e-4f);
  ScrollViewExtensions::ScrollToCenter(*scroll, *child);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), h, 1e-4f);
  EXPECT_TRUE(MathUI::IsFullyVisibleIN(*child, *view));
  scroll->SetHorizontalNormalizedPosition(0.0f);
  // At position 0 the viewport covers 0 to 200 of the content, while the child occupies 650 to
  // 750.
  EXPECT_FALSE(MathUI::IsPartiallyVisibleIN(*child, *view));
  // The position is 460 / 800, so the viewport covers 460 to 660 and overlaps the child by 10
  // units.
  scroll->SetHorizontalNormalizedPosition((700.0f - 100.0f - 140.0f) / 800.0f);  // the child half in view
  EXPECT_TRUE(MathUI::IsPartiallyVisibleIN(*child, *view));
  EXPECT_FALSE(MathUI::IsFullyVisibleIN(*child, *view));
  // A distance of 400 along the horizontal axis is half of the scrollable 800.
  EXPECT_NEAR(ScrollViewExtensions::NormalizeScrollDistance(*scroll, 0, 400), 0.5f, 1e-4f);
}

TEST_F(ScrollHelpersTest, PaddingsLetTheEndChildrenSitInTheMiddle) {
  engine::RectTransform* viewport = Centered("Viewport", root(), {300, 100});
  engine::RectTransform* row = Centered("Row", viewport->transform(), {300, 100});
  auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  // An odd child size leaves (300 - 101) / 2 = 99.5 on either side, which makes the rounding to
  // whole padding visible.
  ScrollViewExtensions::SetViewPadding(*layout, *viewport, 101);
  EXPECT_EQ(layout->padding.left, 100);  // 99.5 to the even neighbour
  EXPECT_EQ(layout->padding.right, 100);
  EXPECT_EQ(layout->padding.top, 0);
  // Replaces the padding set above instead of adding to it.
  ScrollViewExtensions::SetScreenPadding(*layout, 100);
  EXPECT_EQ(layout->padding.left, 220);  // half the 540 screen, less half the child
}

}  // namespace
