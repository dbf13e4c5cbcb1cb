/*
 * Drives buttons, a popup and a scroll view through the test driver and checks what the widgets
 * themselves report. The driver is given a function that steps the fixture's headless engine, so
 * its waiting and the test's own frames advance the same loop. An action such as Click or Drag
 * only starts a gesture. The tests then call Settle, mostly with two more frames, before they look
 * at click counts or scroll positions.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/PopupStack.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "engine/ui/UITestUtil.h"

namespace {

using engine::UITestDriver;
using engine::Vector2;
using uitest::UIFixture;

class UITestDriverTest : public ::testing::Test, protected UIFixture {
 protected:
  // The fixture base is built before the driver member, so the engine that the lambda steps
  // already exists.
  UITestDriverTest() : driver([this] { headless.StepFrame(); }) {}

  // A 200 x 80 button in the lower part of the screen with a label that
  // shows "PLAY" and a caption localised by the term "Menu/Play".
  engine::Button* PlayButton() {
    engine::RectTransform* rt = RectIn("PlayButton", root(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {200, 80});
    rt->gameObject()->AddComponent<engine::Image>();
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* label = RectIn("Label", rt->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    // The label covers the whole button, so it is kept out of raycasts and the press lands on the
    // button's image. The caption below gets the same setting.
    text->raycastTarget = false;
    text->SetText("PLAY");
    engine::RectTransform* caption =
        RectIn("Caption", rt->transform(), {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    caption->gameObject()->AddComponent<engine::Text>()->raycastTarget = false;
    caption->gameObject()->AddComponent<engine::Localize>()->SetTerm("Menu/Play");
    button->onClick.Connect([this] { ++clicks; });
    return button;
  }

  UITestDriver driver;
  int clicks = 0;
};

TEST_F(UITestDriverTest, AnElementIsFoundByNameShownTextOrTermAndClickedThroughTheEventSystem) {
  PlayButton();
  struct Case {
    const char* key;
    bool found;
  };
  // "Play" must fail although it resembles two keys: it differs from "PLAY" in case and is only a
  // part of "Menu/Play".
  const Case cases[] = {{"PlayButton", true}, {"PLAY", true}, {"Menu/Play", true}, {"Play", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const int before = clicks;
    EXPECT_EQ(driver.Click(c.key), c.found);
    driver.Settle();
    driver.StepFrames(2);
    EXPECT_EQ(clicks, before + (c.found ? 1 : 0));
  }
  // The centre is found without pixel coordinates in the test: 270 across,
  // 100 + 40 up.
  const auto centre = UITestDriver::ScreenCentre(*UITestDriver::Find("PlayButton"));
  // An assertion that stops the test, because the next lines dereference the optional.
  ASSERT_TRUE(centre.has_value());
  EXPECT_NEAR(centre->x, 270.0f, 0.01f);
  EXPECT_NEAR(centre->y, 140.0f, 0.01f);
}

TEST_F(UITestDriverTest, APressGoesWhereAPlayersWouldSoAModalPopupTakesIt) {
  PlayButton();
  engine::GameObject* popup = RectIn("Popup", root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
  engine::PopupStack::Push(*popup);
  // The result tells that the element was found and pressed at, not that it got the click: it is
  // true here while clicks stays 0.
  EXPECT_TRUE(driver.Click("PlayButton"));
  driver.Settle();
  driver.StepFrames(2);
  EXPECT_EQ(clicks, 0);
  // The stack's one answer, and a hidden element is not found.
  EXPECT_TRUE(engine::PopupStack::IsPopupOrTransitionOpen());
  popup->SetActive(false);
  EXPECT_EQ(UITestDriver::Find("Popup"), nullptr);
}

TEST_F(UITestDriverTest, HoldDragAndScrollWorkAScrollViewThroughItsHandlers) {
  engine::RectTransform* view = Centered("List", root(), {300, 300});
  view->gameObject()->AddComponent<engine::Image>();
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  // With inertia off the content stops with the finger, which makes the upper bound on the drag
  // below exact.
  scroll->horizontal = false;
  scroll->inertia = false;
  // The content is 3000 high in a view of 300 and hangs from its top edge, so there are 2700 units
  // to scroll and neither gesture runs into the end.
  engine::RectTransform* content = RectIn("Content", view->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3000});
  scroll->content = content;
  int downs = 0;
  engine::Button* held = PlayButton();
  // Despite its name, downs counts clicks, next to the fixture's own counter.
  held->onClick.Connect([&] { ++downs; });

  EXPECT_TRUE(driver.Hold("PlayButton", 20));
  // Ten of the 20 held frames pass, so the finger must still be down at the next check. Settle
  // then runs the hold to its end.
  driver.StepFrames(10);
  EXPECT_TRUE(engine::TouchInput::AnyFingerSet());
  driver.Settle();
  EXPECT_EQ(downs, 1);

  EXPECT_TRUE(driver.Drag("List", {0, 0.5f}));
  driver.Settle();
  driver.StepFrames(2);
  // Half the view up, less the step that crossed the drag threshold.
  EXPECT_GT(content->anchoredPosition().y, 100.0f);
  // The drag of 0.5 is a share of the view's height: 0.5 * 300 = 150 at most.
  EXPECT_LE(content->anchoredPosition().y, 150.0f);

  const float afterDrag = content->anchoredPosition().y;
  EXPECT_TRUE(driver.Scroll("List", {0, -1}));
  driver.Settle();
  driver.StepFrames(2);
  // Only a change is checked, not its direction or distance.
  EXPECT_NE(content->anchoredPosition().y, afterDrag);
}

}  // namespace
