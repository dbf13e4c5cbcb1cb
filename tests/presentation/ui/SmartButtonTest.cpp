/*
 * Checks click blocking, state events and hold repeats by feeding touches to a centred button and
 * stepping frames. Button makes the button and logs the game time of each accepted click; TapAfter
 * waits, presses and releases. Tests that measure the gaps between clicks set their own frame
 * length first, since a click can only land on a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITestUtil.h"
#include "presentation/ui/SmartButton.h"

namespace {

using namespace flipride;
using engine::Vector2;

class SmartButtonTest : public ::testing::Test, protected uitest::UIFixture {
 protected:
  template <class T>
  T* Button() {
    engine::RectTransform* rt = Centered("Button", root(), {200, 100});
    rt->gameObject()->AddComponent<engine::Image>();
    auto* b = rt->gameObject()->AddComponent<T>();
    // This is game time, which stops at a time scale of zero, so the logged gaps are measured on
    // the scaled clock.
    b->onClick.Connect([this] { clicks.push_back(engine::Time::time()); });
    return b;
  }
  // A tap at the button after `frames` frames; the click lands on the frame
  // after the press.
  void TapAfter(int frames) {
    headless.StepFrames(frames);
    touch->Press(Vector2{270, 480});
    headless.StepFrame();
    touch->Release();
    headless.StepFrame();
  }
  std::vector<float> clicks;
};

TEST_F(SmartButtonTest, AClickBlocksTheNextOnesForItsDelay) {
  Button<SmartButton>();
  // At 0.05 s a frame, TapAfter(4) covers four waiting frames plus two for the tap, so taps are
  // 0.3 s apart.
  headless.SetFrameDelta(0.05);
  TapAfter(0);  // accepted at t0
  TapAfter(4);  // 0.3 s later: swallowed
  TapAfter(4);  // 0.6 s after the first: accepted
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_NEAR(clicks[1] - clicks[0], 0.6f, 1e-3f);
}

TEST_F(SmartButtonTest, WhileTimeStandsStillEveryFurtherClickIsRefused) {
  Button<SmartButton>();
  TapAfter(0);
  // With the scale at zero the block never runs out, however many frames pass.
  engine::Time::SetTimeScale(0.0f);
  TapAfter(60);
  TapAfter(60);
  EXPECT_EQ(clicks.size(), 1u);
  engine::Time::SetTimeScale(1.0f);
  // 36 frames and the tap's two make about 0.63 s of game time, which outlasts the 0.5 s block.
  TapAfter(36);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(SmartButtonTest, ABlockFromCodeAndANonInteractableTap) {
  auto* button = Button<SmartButton>();
  button->SetInteractable(false);
  TapAfter(0);
  EXPECT_TRUE(clicks.empty());
  // A call of zero length serves as a probe here: its result tells whether a block was already
  // running.
  EXPECT_FALSE(button->core.BlockInteraction(0.0f)) << "the refused tap started no block";
  button->SetInteractable(true);
  button->BlockInteraction(2.0f);
  TapAfter(6);
  button->BlockInteraction(5.0f);  // already blocked: unchanged
  // The two taps so far span 100 frames, about 1.67 s, still inside the first block of 2 s. The
  // next one ends at 132 frames, 2.2 s, and gets through, which it could not if the 5 s had been
  // taken over.
  TapAfter(90);
  EXPECT_TRUE(clicks.empty());
  TapAfter(30);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(SmartButtonTest, StateEventsNeedUseEventsButTintColoursDoNot) {
  auto* button = Button<SmartButton>();
  std::vector<std::string> states;
  std::vector<engine::Color> tints;
  button->core.onPressed.Connect([&] { states.push_back("pressed"); });
  button->core.onNormal.Connect([&] { states.push_back("normal"); });
  button->core.onColorTint.Connect([&](engine::Color c) { tints.push_back(c); });
  TapAfter(0);
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(tints.size(), 4u);  // highlighted, pressed, highlighted, normal
  button->core.useEvents = true;
  TapAfter(36);
  EXPECT_EQ(states, (std::vector<std::string>{"pressed", "normal"}));
  // Without the tint transition the same tap must report no colour at all.
  button->transition = engine::SelectableTransition::None;
  tints.clear();
  TapAfter(36);
  EXPECT_TRUE(tints.empty());
  // "Selected" is neither an event nor a tint.
  button->core.DoStateTransition("Selected", false);
  button->core.HandleTint(engine::SelectableTransition::ColorTint, button->colors, "Selected");
  EXPECT_TRUE(tints.empty());
}

TEST_F(SmartButtonTest, AHeldButtonRepeatsFasterAndFasterDownToTheMinimum) {
  auto* button = Button<SmartButtonHoldable>();
  // With the usual block the quick repeats would be swallowed, so it is switched off to make their
  // spacing visible.
  button->core.delayInteraction = 0.0f;
  headless.SetFrameDelta(0.01);
  headless.StepSeconds(0.5);
  touch->Press(Vector2{270, 480});
  headless.StepSeconds(0.6);
  touch->Release();
  headless.StepFrame();
  // Hold ticks at 0, +0.15, +0.1, +0.05, then every 0.02 s; the first offers
  // no click, the release clicks once more.
  ASSERT_GE(clicks.size(), 6u);
  // The first click belongs to the tick at 0.15 s, so the first gap seen is already the shortened
  // 0.1 s. The tolerance is one frame of 0.01 s and a little more.
  EXPECT_NEAR(clicks[1] - clicks[0], 0.10f, 0.011f);
  EXPECT_NEAR(clicks[2] - clicks[1], 0.05f, 0.011f);
  EXPECT_NEAR(clicks[3] - clicks[2], 0.02f, 0.011f);
  EXPECT_NEAR(clicks[4] - clicks[3], 0.02f, 0.011f);
  EXPECT_NEAR(button->currentInterval, button->triggerInterval, 1e-6f) << "released: reset";
}

TEST_F(SmartButtonTest, HeldRepeatsFallUnderTheBlockAndSlidingOffStopsThem) {
  auto* button = Button<SmartButtonHoldable>();
  headless.SetFrameDelta(0.01);
  headless.StepSeconds(0.5);
  touch->Press(Vector2{270, 480});
  headless.StepSeconds(1.2);
  // Accepted repeats are at least the 0.5 s block apart.
  ASSERT_GE(clicks.size(), 2u);
  for (size_t i = 1; i < clicks.size(); ++i) EXPECT_GE(clicks[i] - clicks[i - 1], 0.5f - 1e-3f);
  const size_t before = clicks.size();
  // The finger slides off the button but stays down, so leaving the button alone has to end the
  // hold.
  touch->Move({10, 10});
  headless.StepSeconds(1.2);
  EXPECT_EQ(clicks.size(), before);
  EXPECT_FALSE(button->isPressing);
}

}  // namespace
