/*
 * Checks how touch events from scripted sources or direct pushes become the fingers a game reads
 * in each frame. The fixture steps a headless engine, which samples the sources once a frame, and
 * Run records a small snapshot after each step for comparison with a table. The central rule is
 * that a slot shows at most one press or release per frame, with the rest waiting for later
 * frames. A finger stays listed during the frame of its release but no longer counts as set.
 * Fingers, sources and the multi-touch switch are shared state, so the order of engine
 * construction and source registration matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchInput.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/loop/Time.h"
#include "engine/platform/Screen.h"

namespace {

using namespace engine;

// What the game could read in one frame.
struct Seen {
  bool down, up, set;
  int fingers;
  bool operator==(const Seen&) const = default;
};

// Lets the test framework print readable values when two snapshots differ.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << "{down " << s.down << ", up " << s.up << ", set " << s.set << ", fingers " << s.fingers << "}";
}

Seen Now() {
  return {TouchInput::GetFingerDown(), TouchInput::GetFingerUp(), TouchInput::AnyFingerSet(),
          static_cast<int>(TouchInput::fingers().size())};
}

class TouchInputTest : public ::testing::Test {
 protected:
  // The engine member is constructed before SetUp runs. Its construction resets the touch state,
  // so a source added any earlier would be forgotten.
  void SetUp() override {
    Screen::SetMultiTouchEnabled(true);
    source_ = std::make_shared<ScriptedTouchSource>();
    TouchInput::AddSource(source_);
  }
  // The switch is global and some tests turn it off, so it is put back for whichever test runs
  // next.
  void TearDown() override { Screen::SetMultiTouchEnabled(true); }

  // Steps `frames` frames and records what each one showed.
  std::vector<Seen> Run(int frames) {
    std::vector<Seen> out;
    for (int i = 0; i < frames; ++i) {
      engine_.StepFrame();
      out.push_back(Now());
    }
    return out;
  }

  HeadlessEngine engine_;
  std::shared_ptr<ScriptedTouchSource> source_;
};

TEST_F(TouchInputTest, PressAndReleaseInOneFrameAreSeenOnTwoFrames) {
  // The press and the release are both due on frame 2, yet the release is held back to frame 3.
  // Without that a game polling once a frame would miss quick taps.
  source_->TapAt(2);
  const std::vector<Seen> expected = {
      {false, false, false, 0},  // frame 1
      {true, false, true, 1},    // frame 2: the press
      {false, true, false, 1},   // frame 3: the release, a frame later
      {false, false, false, 0},  // frame 4: gone
  };
  EXPECT_EQ(Run(4), expected);
}

TEST_F(TouchInputTest, EventsPushedWithinOneFrameKeepOneChangePerFrame) {
  // Down, up, down, up on one slot between two samplings: four frames.
  engine_.StepFrame();
  // The queue empties one change at a time: down, up, down and up take frames 2 to 5, and frame 6
  // is empty.
  for (auto type : {TouchEvent::Type::Down, TouchEvent::Type::Up, TouchEvent::Type::Down, TouchEvent::Type::Up}) {
    TouchInput::Push({type, 0, {10.0f, 10.0f}});
  }
  // Connecting after the pushes is early enough, because the signals fire when a frame takes the
  // events in and not inside Push.
  std::vector<int> downs, ups;
  TouchInput::onFingerDown().Connect([&](const Finger& f) { downs.push_back(f.id); });
  TouchInput::onFingerUp().Connect([&](const Finger& f) { ups.push_back(f.id); });
  const std::vector<Seen> expected = {{true, false, true, 1},
                                      {false, true, false, 1},
                                      {true, false, true, 1},
                                      {false, true, false, 1},
                                      {false, false, false, 0}};
  EXPECT_EQ(Run(5), expected);
  ASSERT_EQ(downs.size(), 2u);
  // A release reports the id of its own press, so both lists match in order.
  EXPECT_EQ(ups, downs);
  EXPECT_NE(downs[0], downs[1]) << "each press is a new finger";
}

TEST_F(TouchInputTest, MultiTouchSwitch) {
  struct Case {
    const char* what;
    bool multiTouch;
    int fingersWhileBothHeld;
    int downEvents;
  };
  const Case cases[] = {
      {"multi-touch on: both fingers count", true, 2, 2},
      {"multi-touch off: the second finger is ignored", false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A second engine inside the fixture's one resets the touch state, so each case starts without
    // fingers or sources. The switch and the source therefore have to be set after this line.
    HeadlessEngine engine;
    Screen::SetMultiTouchEnabled(c.multiTouch);
    auto script = std::make_shared<ScriptedTouchSource>();
    TouchInput::AddSource(script);
    int downs = 0;
    TouchInput::onFingerDown().Connect([&](const Finger&) { ++downs; });
    script->PressAt(1, Vector2{100, 100}, 1);
    script->PressAt(2, Vector2{300, 300}, 2);
    // Frame 1 brings the first press and frame 2 the second, so both are held when the counts are
    // read.
    engine.StepFrames(2);
    EXPECT_EQ(static_cast<int>(TouchInput::fingers().size()), c.fingersWhileBothHeld);
    EXPECT_EQ(downs, c.downEvents);
    // The index is the slot number given to PressAt, unlike the id, which changes with each press.
    EXPECT_EQ(TouchInput::fingers().front().index, 1);
  }
}

TEST_F(TouchInputTest, WithMultiTouchOffAnIgnoredFingerStaysIgnoredUntilLifted) {
  Screen::SetMultiTouchEnabled(false);
  source_->PressAt(1, Vector2{100, 100}, 1);
  source_->PressAt(2, Vector2{200, 200}, 2);
  source_->ReleaseAt(3, 1);  // the first finger goes; the second is still held
  source_->ReleaseAt(5, 2);
  source_->PressAt(6, Vector2{200, 200}, 2);  // a fresh press of it counts
  // Entry n - 1 holds frame n, so seen[2] is frame 3. Slot 2 must not take over when slot 1 lifts,
  // or the game would see a press that began long before.
  std::vector<Seen> seen = Run(6);
  EXPECT_EQ(seen[2], (Seen{false, true, false, 1}));   // frame 3: only the first finger, going up
  EXPECT_EQ(seen[3], (Seen{false, false, false, 0}));  // frame 4: slot 2 is still held but ignored
  EXPECT_EQ(seen[5], (Seen{true, false, true, 1}));    // frame 6
  EXPECT_EQ(TouchInput::fingers().front().index, 2);
}

TEST_F(TouchInputTest, PhasesPositionsAndIdentity) {
  source_->PressAt(1, Vector2{50, 60});
  source_->MoveAt(3, Vector2{80, 60});
  source_->ReleaseAt(5);
  std::vector<TouchPhase> phases;
  std::vector<Vector2> positions;
  int id = 0;
  for (int frame = 1; frame <= 5; ++frame) {
    engine_.StepFrame();
    ASSERT_EQ(TouchInput::fingers().size(), 1u) << "frame " << frame;
    const Finger& f = TouchInput::fingers().front();
    if (frame == 1) id = f.id;
    EXPECT_EQ(f.id, id);
    // The start position stays at the press point while the current position follows the move on
    // frame 3.
    EXPECT_EQ(f.startScreenPosition, (Vector2{50, 60}));
    phases.push_back(f.phase);
    positions.push_back(f.screenPosition);
    // On frame 5 the finger is still in the list with phase Ended, but it is not set any more.
    EXPECT_EQ(TouchInput::IsFingerSet(id), frame < 5);
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                             TouchPhase::Stationary, TouchPhase::Ended}));
  EXPECT_EQ(positions.back(), (Vector2{80, 60})) << "a release without a position stays where the finger was";
  // The ended finger is listed for one frame only; after this step its id finds nothing.
  engine_.StepFrame();
  EXPECT_EQ(TouchInput::FindFinger(id), nullptr);
  EXPECT_FALSE(TouchInput::IsFingerSet(id));
}

TEST_F(TouchInputTest, OverUiIsAskedOfThePredicate) {
  EXPECT_FALSE(TouchInput::IsOverUi(Vector2{10, 10})) << "no UI: never over it";
  TouchInput::SetOverUiPredicate([](Vector2 p) { return p.y < 100.0f; });  // a bottom bar
  source_->PressAt(1, Vector2{200, 50});
  source_->MoveAt(2, Vector2{200, 500});
  engine_.StepFrame();
  const Finger first = TouchInput::fingers().front();
  // The answer for the press point is stored in the finger, while IsOverUi asks again for its
  // current position. After the move from y 50 to y 500 the two differ.
  EXPECT_TRUE(first.startedOverUi);
  EXPECT_TRUE(TouchInput::IsOverUi(first));
  engine_.StepFrame();
  const Finger moved = TouchInput::fingers().front();
  EXPECT_TRUE(moved.startedOverUi);
  EXPECT_FALSE(TouchInput::IsOverUi(moved));
}

TEST_F(TouchInputTest, ScriptedPositionsDefaultToTheScreenCentre) {
  source_->Press();
  engine_.StepFrame();
  ASSERT_EQ(TouchInput::fingers().size(), 1u);
  EXPECT_EQ(TouchInput::fingers().front().screenPosition, (Vector2{Screen::width() * 0.5f, Screen::height() * 0.5f}));
  EXPECT_TRUE(source_->IsHeld());
  source_->Release();
  // IsHeld follows the script's own calls at once; the finger's release shows only after the next
  // frame.
  EXPECT_FALSE(source_->IsHeld());
  engine_.StepFrame();
  EXPECT_TRUE(TouchInput::GetFingerUp());
}

TEST_F(TouchInputTest, AnEngineResetForgetsFingersAndSourcesAndSamplingComesBack) {
  source_->PressAt(1);
  engine_.StepFrame();
  ASSERT_TRUE(TouchInput::AnyFingerSet());
  {
    // Built while a finger is held and a source is registered, to show that neither survives the
    // reset.
    HeadlessEngine fresh;  // resets the engine
    EXPECT_TRUE(TouchInput::fingers().empty());
    fresh.StepFrame();
    EXPECT_FALSE(TouchInput::AnyFingerSet()) << "the old source is gone";
    auto again = std::make_shared<ScriptedTouchSource>();
    TouchInput::AddSource(again);
    again->Press();
    fresh.StepFrame();
    // Sampling runs from an engine hook, so a reset that did not register it again would leave
    // this press unseen.
    EXPECT_TRUE(TouchInput::GetFingerDown()) << "the Input hook is back";
  }
}

TEST_F(TouchInputTest, ARemovedSourceLiftsItsFingersAndTheSlotCanBePressedAgain) {
  source_->Press();
  engine_.StepFrame();
  ASSERT_TRUE(TouchInput::GetFingerDown());
  // The script never releases its finger, so without the lift on removal the slot would stay
  // pressed for good.
  TouchInput::RemoveSource(source_);
  engine_.StepFrame();
  EXPECT_TRUE(TouchInput::GetFingerUp()) << "the removed source's finger is lifted";
  engine_.StepFrame();
  EXPECT_FALSE(TouchInput::AnyFingerSet());
  auto next = std::make_shared<ScriptedTouchSource>();
  TouchInput::AddSource(next);
  next->Press();
  engine_.StepFrame();
  EXPECT_TRUE(TouchInput::GetFingerDown()) << "a new source's press on the same slot is seen";
  TouchInput::RemoveSource(next);
}

TEST_F(TouchInputTest, SamplingTwiceInOneFrameChangesNothing) {
  // The tap's release is already waiting. Another Update in the same frame must not take it in, or
  // the press would be over before the game had read it.
  source_->TapAt(1);
  engine_.StepFrame();
  TouchInput::Update();
  TouchInput::Update();
  EXPECT_EQ(Now(), (Seen{true, false, true, 1}));
}

}  // namespace
