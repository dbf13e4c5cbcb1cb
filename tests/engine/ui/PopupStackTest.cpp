/*
 * Checks that pop-ups on the stack capture input, layer in order and give input back when they go.
 * A listener over the whole canvas stands for the screen behind, the pop-up panels have listeners
 * too, and all of them write to one journal that shows who received what. The stack is reached
 * through static calls, so the tests share no stack object. A removed pop-up's backdrop lasts
 * until the end of the frame, which is why a step comes before input behind it is tried again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalBackdrop.h"
#include "engine/ui/PopupStack.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITestUtil.h"

namespace {

using engine::PopupStack;
using engine::Vector2;
using uitest::UIFixture;

// Notes every pointer event and wheel turn it gets.
struct Journal : engine::UIBehaviour,
                 engine::IPointerDownHandler,
                 engine::IPointerClickHandler,
                 engine::IBeginDragHandler,
                 engine::IDragHandler,
                 engine::IScrollHandler {
  // Has to be set before any event, because Note() writes through it unchecked; Listen() sees to
  // that.
  std::vector<std::string>* out = nullptr;
  void Note(const char* what) { out->push_back(name() + ":" + what); }
  void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
  void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
  void OnDrag(engine::PointerEventData&) override { Note("drag"); }
  void OnScroll(engine::PointerEventData&) override { Note("scroll"); }
};

class PopupStackTest : public ::testing::Test, protected UIFixture {
 protected:
  // The screen behind: a journal over the whole canvas (it stands for the
  // play button, the menu's scroll views and the road's finger).
  void SetUp() override {
    // Anchors at opposite corners with a zero size stretch this over the whole canvas, whatever
    // its size.
    Listen(RectIn("Behind", root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject());
  }

  Journal* Listen(engine::GameObject* go) {
    go->AddComponent<engine::Image>();
    auto* j = go->AddComponent<Journal>();
    j->out = &journal;
    return j;
  }
  // A full-screen pop-up root with a 200 x 200 panel at `centre`.
  engine::GameObject* Popup(const std::string& name, Vector2 centre) {
    // The local `root` hides the fixture's root(), hence the qualified call. This object gets no
    // image, so only the panel is given a listener.
    engine::GameObject* root =
        RectIn(name, uitest::UIFixture::root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
    // Anchored to the lower left corner, so `centre` can be given in the same numbers as the
    // screen points the tests tap.
    Listen(RectIn(name + "Panel", root->transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, centre, {200, 200})->gameObject());
    return root;
  }
  // Every kind of input at a screen point: a tap, a hold, a drag, a wheel turn.
  void Everything(Vector2 at) {
    Tap(at);
    touch->Press(at);
    for (int i = 0; i < 30; ++i) headless.StepFrame();
    touch->Release();
    headless.StepFrame();
    touch->Press(at);
    headless.StepFrame();
    // Far enough to count as a drag. The same listener takes press and drag, so the release still
    // clicks.
    touch->Move(at + Vector2{60, 0});
    headless.StepFrame();
    touch->Release();
    headless.StepFrame();
    engine::EventSystem::PushScroll(at, {0, 1});
    headless.StepFrame();
  }
  std::vector<std::string> Seen(const std::string& who) const {
    std::vector<std::string> out;
    for (const std::string& line : journal) {
      // Matches at the start of the line only, so "Second" finds "SecondPanel:down" but not a line
      // that has the word further on.
      if (line.rfind(who, 0) == 0) out.push_back(line);
    }
    return out;
  }
  std::vector<std::string> journal;
};

// What Everything() leaves behind when nothing is in the way: down and click for the tap, the same
// for the hold, four lines for the drag and one for the wheel.
const std::vector<std::string> kAllBehind{"Behind:down",  "Behind:click", "Behind:down",  "Behind:click", "Behind:down",
                                          "Behind:begin", "Behind:drag",  "Behind:click", "Behind:scroll"};

TEST_F(PopupStackTest, AModalPopupSwallowsEveryInputOutsideItAndClosingRestoresIt) {
  // The baseline: without it, an empty journal under the pop-up could also mean that the input
  // never worked.
  Everything({100, 100});
  EXPECT_EQ(journal, kAllBehind);
  journal.clear();

  engine::GameObject* popup = Popup("Gift", {270, 480});
  PopupStack::Push(*popup);
  EXPECT_TRUE(PopupStack::IsPopupOrTransitionOpen());
  // The panel spans 170..370 by 380..580, so (100, 100) is outside it and only the backdrop can
  // stop the input.
  Everything({100, 100});
  // The message is evaluated only when the check fails, and then the journal has a first line to
  // show.
  EXPECT_TRUE(journal.empty()) << journal.front();
  EXPECT_TRUE(engine::TouchInput::IsOverUi(Vector2{100, 100})) << "the road must not take the finger";
  // Its own panel still takes the pointer.
  Tap({270, 480});
  EXPECT_EQ(journal, (std::vector<std::string>{"GiftPanel:down", "GiftPanel:click"}));
  journal.clear();

  PopupStack::Remove(*popup);
  headless.StepFrame();  // the backdrop goes at the end of the frame
  EXPECT_FALSE(PopupStack::IsPopupOrTransitionOpen());
  Everything({100, 100});
  EXPECT_EQ(journal, kAllBehind);
}

TEST_F(PopupStackTest, TwoPopupsStackInOrderAndBackClosesTheTopOneFirst) {
  std::vector<std::string> closed;
  engine::GameObject* first = Popup("First", {270, 480});
  engine::GameObject* second = Popup("Second", {270, 200});
  auto closer = [&](engine::GameObject* p, const std::string& name) {
    engine::PopupOptions o;
    // Copies `p` and `name`, since both belong to a call that has returned by the time the
    // callback runs; `closed` outlives the callbacks and is taken by reference.
    o.onBack = [&closed, p, name] {
      closed.push_back(name);
      // Back() runs this callback, and it is the callback that takes the pop-up off the stack.
      PopupStack::Remove(*p);
    };
    return o;
  };
  PopupStack::Push(*first, closer(first, "First"));
  PopupStack::Push(*second, closer(second, "Second"));
  EXPECT_EQ(PopupStack::Top(), second);
  EXPECT_EQ(PopupStack::Count(), 2);
  const int rootOrder = canvas->sortingOrder;
  // The pop-ups were built without a canvas: Push() supplies one and sets its order from the root
  // canvas.
  EXPECT_EQ(first->GetComponent<engine::Canvas>()->sortingOrder, rootOrder + PopupStack::kOrderAboveRoot);
  EXPECT_GT(second->GetComponent<engine::Canvas>()->sortingOrder, first->GetComponent<engine::Canvas>()->sortingOrder);

  // The lower pop-up's panel lies under the upper one's backdrop.
  Tap({270, 480});
  EXPECT_TRUE(journal.empty());
  Tap({270, 200});
  EXPECT_EQ(Seen("Second"), (std::vector<std::string>{"SecondPanel:down", "SecondPanel:click"}));
  journal.clear();

  EXPECT_TRUE(PopupStack::Back());
  headless.StepFrame();
  EXPECT_EQ(PopupStack::Top(), first);
  Tap({270, 480});
  EXPECT_EQ(journal, (std::vector<std::string>{"FirstPanel:down", "FirstPanel:click"}));
  EXPECT_TRUE(PopupStack::Back());
  // The stack is empty by now, so there is nothing to close and the call reports false.
  EXPECT_FALSE(PopupStack::Back());
  EXPECT_EQ(closed, (std::vector<std::string>{"Second", "First"}));
}

// A layer of the screen with an order of its own (a HUD over the menu) stays
// under a pop-up opened below it in the hierarchy.
TEST_F(PopupStackTest, APopupIsAboveTheScreensOwnLayers) {
  engine::GameObject* popup = Popup("Gift", {270, 480});
  // Created after the pop-up, so by hierarchy alone it would lie on top of it.
  engine::GameObject* hud = RectIn("Hud", root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
  auto* layer = hud->AddComponent<engine::Canvas>();
  layer->overrideSorting = true;
  // Halfway between the root canvas and the first pop-up: above the screen's own content, still
  // below the pop-up.
  layer->sortingOrder = canvas->sortingOrder + PopupStack::kOrderAboveRoot / 2;
  Listen(RectIn("HudButton", hud->transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {270, 480}, {100, 100})->gameObject());

  PopupStack::Push(*popup, {});
  Tap({270, 480});
  EXPECT_EQ(journal, (std::vector<std::string>{"GiftPanel:down", "GiftPanel:click"}));
}

TEST_F(PopupStackTest, APopupToBeAnsweredIgnoresBackAndADestroyedOneLeavesTheStack) {
  engine::GameObject* popup = Popup("Answer", {270, 480});
  PopupStack::Push(*popup);
  // Pushed without an onBack callback, so Back() refuses and the pop-up stays on top.
  EXPECT_FALSE(PopupStack::Back());
  EXPECT_EQ(PopupStack::Top(), popup);
  engine::Object::Destroy(popup);
  // The count drops at once, before a frame has passed; the step below is for the input behind.
  EXPECT_EQ(PopupStack::Count(), 0);
  headless.StepFrame();
  Tap({100, 100});
  EXPECT_EQ(journal, (std::vector<std::string>{"Behind:down", "Behind:click"}));
}

TEST_F(PopupStackTest, ATransitionCountsAsOpenUntilItsOwnerClosesIt) {
  // Only its address matters, as the key of the owner. Opening twice under the same key counts
  // once, so a single close is enough.
  int fade = 0;
  PopupStack::SetTransitionOpen(&fade, true);
  PopupStack::SetTransitionOpen(&fade, true);
  EXPECT_TRUE(PopupStack::IsPopupOrTransitionOpen());
  PopupStack::SetTransitionOpen(&fade, false);
  EXPECT_FALSE(PopupStack::IsPopupOrTransitionOpen());
}

}  // namespace
