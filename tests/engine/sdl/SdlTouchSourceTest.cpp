/*
 * Feeds hand-built SDL events to an SdlTouchSource and compares the touch events that Poll then
 * hands out. The source remembers what is held between events, so their order matters: a move or
 * release with no press before it gives nothing. The mouse is finger 0, touches count from 1 and
 * the space bar has an index of its own. Positions come out in screen pixels with the origin at
 * the bottom left.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Finger.h"
#include "engine/input/TextInput.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/SdlTouchSource.h"

namespace {

using namespace engine;
using Type = TouchEvent::Type;

// SDL_Event is a union and this fills its button member, so it suits only the button types; Motion
// builds the moves.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

// SDL gives touch positions as fractions of the window from the top left, not pixels. The default
// device is simply one that differs from SDL_MOUSE_TOUCHID.
SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

struct Expect {
  Type type;
  int index;
  Vector2 position;
};

void Check(SdlTouchSource& source, const std::vector<Expect>& expected) {
  std::vector<TouchEvent> got;
  source.Poll(got);
  // Stops before the loop could index past the end of the expected list. A listed position is
  // compared only when the event carries one.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].type, expected[i].type);
    EXPECT_EQ(got[i].index, expected[i].index);
    if (got[i].hasPosition) {
      EXPECT_EQ(got[i].position, expected[i].position);
    }
  }
}

class SdlTouchSourceTest : public ::testing::Test {
 protected:
  // Positions depend on this static size: a mouse y of 20 becomes 960 - 20 = 940.
  void SetUp() override { Screen::SetResolution(540, 960, false); }
  SdlTouchSource source_;
};

TEST_F(SdlTouchSourceTest, LeftMouseButtonIsFingerZeroWithTheOriginAtTheBottom) {
  source_.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  source_.HandleEvent(Motion(30, 40));
  source_.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 30, 40));
  source_.HandleEvent(Motion(50, 50));  // not held: no finger
  Check(source_, {{Type::Down, 0, {10, 940}}, {Type::Move, 0, {30, 920}}, {Type::Up, 0, {30, 920}}});
}

TEST_F(SdlTouchSourceTest, OtherButtonsTouchCopiesAndKeyRepeatsAreIgnored) {
  source_.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
  // SDL marks mouse events it makes from touches, and touches it makes from the mouse, with these
  // ids; taking them as well would count one press twice.
  source_.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  source_.HandleEvent(Touch(SDL_FINGERDOWN, 3, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  source_.HandleEvent(Key(SDL_KEYDOWN, SDLK_RETURN));
  source_.HandleEvent(Key(SDL_KEYDOWN, SDLK_SPACE));
  source_.HandleEvent(Key(SDL_KEYDOWN, SDLK_SPACE, 1));
  source_.HandleEvent(Key(SDL_KEYUP, SDLK_SPACE));
  Check(source_, {{Type::Down, Finger::kSpaceBarIndex, {270, 480}}, {Type::Up, Finger::kSpaceBarIndex, {270, 480}}});
}

TEST_F(SdlTouchSourceTest, WhileATextFieldTakesTheKeysTheSpaceBarIsNoFingerButAHeldOneStillLifts) {
  source_.HandleEvent(Key(SDL_KEYDOWN, SDLK_SPACE));
  TextInput::SetActive(true);
  source_.HandleEvent(Key(SDL_KEYUP, SDLK_SPACE));
  // The first release ended a hold begun before the field was active. This press is ignored, so
  // the release after it has nothing to lift.
  source_.HandleEvent(Key(SDL_KEYDOWN, SDLK_SPACE));
  source_.HandleEvent(Key(SDL_KEYUP, SDLK_SPACE));
  TextInput::SetActive(false);
  Check(source_, {{Type::Down, Finger::kSpaceBarIndex, {270, 480}}, {Type::Up, Finger::kSpaceBarIndex, {270, 480}}});
}

TEST_F(SdlTouchSourceTest, TouchesTakeTheLowestFreeSlotFromOne) {
  // The fractions scale to 0.5 * 540 = 270 and (1 - 0.25) * 960 = 720.
  source_.HandleEvent(Touch(SDL_FINGERDOWN, 100, 0.5f, 0.25f));
  source_.HandleEvent(Touch(SDL_FINGERDOWN, 200, 0.0f, 1.0f));
  source_.HandleEvent(Touch(SDL_FINGERUP, 100, 0.5f, 0.25f));
  // Finger 100 has just freed slot 1, so this one gets 1 although slot 2 is still held.
  source_.HandleEvent(Touch(SDL_FINGERDOWN, 300, 1.0f, 0.0f));
  source_.HandleEvent(Touch(SDL_FINGERMOTION, 999, 1.0f, 0.0f));  // never went down
  Check(source_,
        {{Type::Down, 1, {270, 720}}, {Type::Down, 2, {0, 0}}, {Type::Up, 1, {270, 720}}, {Type::Down, 1, {540, 960}}});
}

TEST_F(SdlTouchSourceTest, LosingFocusLiftsEverythingHeld) {
  source_.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  source_.HandleEvent(Key(SDL_KEYDOWN, SDLK_SPACE));
  source_.HandleEvent(Touch(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  source_.HandleEvent(focus);
  std::vector<TouchEvent> got;
  source_.Poll(got);
  int ups = 0;
  // The list also holds the three presses, so only the lifts are counted, in whatever order they
  // come.
  for (const auto& e : got) ups += e.type == Type::Up;
  EXPECT_EQ(ups, 3);
  source_.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 10, 20));  // the late release adds nothing
  Check(source_, {});
}

}  // namespace
