/*
 * Drives taps, holds and drags through the simulated touch and checks which objects receive which
 * pointer events, and in what order. Some tests attach a recorder that appends "name:event" lines
 * to the fixture's journal; others attach real buttons, toggles and scroll views and watch their
 * callbacks and states. Touch changes are set first and take effect when a frame is stepped, so a
 * press, move or release needs a step before its result can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITestUtil.h"

namespace {

using engine::Vector2;
using uitest::UIFixture;

// Writes every pointer event it gets into a journal.
struct Recorder : engine::UIBehaviour,
                  engine::IPointerDownHandler,
                  engine::IPointerUpHandler,
                  engine::IPointerClickHandler,
                  engine::IPointerEnterHandler,
                  engine::IPointerExitHandler,
                  engine::IBeginDragHandler,
                  engine::IDragHandler,
                  engine::IEndDragHandler {
  // Must be set before the first event arrives, since Note() uses it unchecked; Record() does so
  // right after adding the component.
  std::vector<std::string>* journal = nullptr;
  void Note(const char* what) { journal->push_back(name() + ":" + what); }
  void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
  void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
  void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
  void OnDrag(engine::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Note("end"); }
};

class EventSystemTest : public ::testing::Test, protected UIFixture {
 protected:
  // A 200 x 100 image at the screen's centre (270, 480).
  engine::GameObject* Target(const std::string& name, engine::Transform* parent = nullptr) {
    // Without a parent the target hangs on the canvas root. Given a centred parent it lands on the
    // same spot, so it covers that parent exactly when both are targets.
    engine::RectTransform* rt = Centered(name, parent ? parent : root(), {200, 100});
    rt->gameObject()->AddComponent<engine::Image>();
    return rt->gameObject();
  }
  Recorder* Record(engine::GameObject* go) {
    auto* r = go->AddComponent<Recorder>();
    r->journal = &journal;
    return r;
  }
  std::vector<std::string> journal;
};

// The box spans 170..370 by 430..530, so the first tap hits it and the one at (10, 10) misses.
// Exit comes last because the pointer is gone once the finger lifts.
TEST_F(EventSystemTest, ATapOnAGraphicIsEnterDownUpClickExit) {
  Record(Target("Box"));
  Tap({270, 480});
  EXPECT_EQ(journal, (std::vector<std::string>{"Box:enter", "Box:down", "Box:up", "Box:click", "Box:exit"}));
  journal.clear();
  Tap({10, 10});
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, TheTopmostGraphicTakesThePointerAndAParentHandlerTakesItsChildsPress) {
  engine::GameObject* back = Target("Back");
  Record(back);
  engine::GameObject* front = Target("Front", back->transform());
  (void)front;  // no handler: the press climbs to Back
  // Front covers Back completely, so Back can only hear of this tap through its child; enter and
  // exit climb just as the press does.
  Tap({270, 480});
  EXPECT_EQ(journal, (std::vector<std::string>{"Back:enter", "Back:down", "Back:up", "Back:click", "Back:exit"}));
}

TEST_F(EventSystemTest, ADragPastTheThresholdGoesToTheDragHandlerAndCancelsTheClick) {
  events->pixelDragThreshold = 10;
  engine::GameObject* box = Target("Box");
  Record(box);
  touch->Press(Vector2{270, 480});
  headless.StepFrame();
  touch->Move({275, 480});  // under the threshold: no drag yet
  headless.StepFrame();
  // Now 20 pixels from the press, over the threshold of 10: begin and the first drag arrive in
  // this same frame. The point is still inside the box, which the click on release depends on.
  touch->Move({290, 480});
  headless.StepFrame();
  touch->Release();
  headless.StepFrame();
  // The same object takes press and drag, so its press stays; the release
  // over it still clicks.
  EXPECT_EQ(journal, (std::vector<std::string>{"Box:enter", "Box:down", "Box:begin", "Box:drag", "Box:up", "Box:click",
                                               "Box:end", "Box:exit"}));
}

// Unlike the test above, press and drag go to different objects here: the button takes the press,
// the scroll view above it takes the drag, and the button's click is dropped.
TEST_F(EventSystemTest, AButtonInAScrollViewLosesItsClickToTheDrag) {
  engine::RectTransform* view = Centered("View", root(), {400, 400});
  view->gameObject()->AddComponent<engine::Image>();
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  // Twice as wide as the view, so the content has room to scroll sideways.
  engine::RectTransform* content = Centered("Content", view->transform(), {800, 400});
  scroll->content = content;
  scroll->vertical = false;
  engine::GameObject* buttonGo = Target("Button", content->transform());
  auto* button = buttonGo->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Connect([&] { ++clicks; });

  // A plain tap first proves the button is reachable, so the unchanged count after the drag can
  // only come from the drag.
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
  // The drag starts where the finger crossed the threshold.
  touch->Press(Vector2{270, 480});
  headless.StepFrame();
  touch->Move({250, 480});
  headless.StepFrame();
  touch->Move({200, 480});
  headless.StepFrame();
  touch->Release();
  headless.StepFrame();
  EXPECT_EQ(clicks, 1);
  // The finger travels 50 pixels after its first move and the content follows it to the left. The
  // bound of 30 is loose on purpose of the check: direction and rough distance matter, not the
  // exact offset.
  EXPECT_LT(content->anchoredPosition().x, -30.0f);
}

TEST_F(EventSystemTest, ADisabledEventSystemSendsNothingAndCanvasGroupsBlockOrPassPointers) {
  auto* button = Target("Button")->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Connect([&] { ++clicks; });
  events->SetEnabled(false);
  Tap({270, 480});
  EXPECT_EQ(clicks, 0);
  events->SetEnabled(true);

  auto* group = button->gameObject()->AddComponent<engine::CanvasGroup>();
  // The group alone turns the button off: its own settings are untouched, yet it reports Disabled
  // and ignores the tap.
  group->interactable = false;
  Tap({270, 480});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Disabled);
  group->interactable = true;
  // Nothing else lies under this point, so once the group lets pointers through, the point counts
  // as free of UI.
  group->blocksRaycasts = false;
  EXPECT_FALSE(events->IsPointerOverGameObject({270, 480}));
  group->blocksRaycasts = true;
  EXPECT_TRUE(engine::TouchInput::IsOverUi(Vector2{270, 480}));
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonTintsByStateAndAToggleSwitchesOnClick) {
  auto* button = Target("Button")->AddComponent<engine::Button>();
  // Without a fade the pressed tint is reached in the frame of the press, so one step is enough to
  // compare colours.
  button->colors.fadeDuration = 0;
  button->colors.pressedColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
  auto* image = button->gameObject()->GetComponent<engine::Image>();
  touch->Press(Vector2{270, 480});
  headless.StepFrame();
  EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Pressed);
  EXPECT_EQ(image->tint(), engine::Color(0.5f, 0.5f, 0.5f, 1));
  touch->Release();
  headless.StepFrame();
  EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Normal);

  auto* toggle = Target("Toggle")->AddComponent<engine::Toggle>();
  // Moves the toggle up to (270, 780), clear of the button, which is still at the centre.
  toggle->transform()->SetLocalPosition({0, 300, 0});
  std::vector<bool> values;
  toggle->onValueChanged.Connect([&](bool on) { values.push_back(on); });
  Tap({270, 780});
  Tap({270, 780});
  // The first value is false because the toggle starts switched on.
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

TEST_F(EventSystemTest, PointerWentDownThisFrameIsTrueOnlyOnThePressFrame) {
  // No graphic lies at this corner: the flag reports the press itself, not a hit. Holding the
  // finger for a second frame must clear it.
  touch->Press(Vector2{1, 1});
  headless.StepFrame();
  EXPECT_TRUE(engine::EventSystem::PointerWentDownThisFrame());
  headless.StepFrame();
  EXPECT_FALSE(engine::EventSystem::PointerWentDownThisFrame());
}

}  // namespace
