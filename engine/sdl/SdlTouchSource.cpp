/*
 * Turns mouse, touch, space bar and wheel events into game input. HandleEvent filters each event
 * and queues touch events through Add, and Poll hands the queue over in arrival order. The held
 * flags and touchSlots_ record which fingers are down, so a Down is queued only for a finger that
 * is up, and a Move or Up only for one that is down. ReleaseAll lifts them together and clears
 * that record. Wheel steps skip the queue and go straight to the event system.
 */
#include "engine/sdl/SdlTouchSource.h"

#include <SDL.h>

#include "engine/input/Finger.h"
#include "engine/input/TextInput.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void SdlTouchSource::Add(TouchEvent::Type type, int index, float x, float y) {
  TouchEvent e;
  e.type = type;
  e.index = index;
  // SDL counts y down from the top: at height 720, y = 100 becomes 620.
  e.position = {x, static_cast<float>(Screen::height()) - y};
  pending_.push_back(e);
}

int SdlTouchSource::SlotForTouch(std::int64_t fingerId, bool create) {
  auto it = touchSlots_.find(fingerId);
  if (it != touchSlots_.end()) return it->second;
  if (!create) return -1;
  // The map is ordered by finger id, not by slot, so each collision raises the candidate and
  // restarts the scan. With slots 2 and 1 held in that order, 1 is taken, then 2, and 3 is
  // returned.
  int slot = 1;
  for (bool taken = true; taken;) {
    taken = false;
    for (const auto& [id, s] : touchSlots_) {
      if (s == slot) {
        taken = true;
        ++slot;
        break;
      }
    }
  }
  touchSlots_[fingerId] = slot;
  return slot;
}

void SdlTouchSource::HandleEvent(const SDL_Event& event) {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as touch events too; their mouse copies would double them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      mouseX_ = static_cast<float>(event.button.x);
      mouseY_ = static_cast<float>(event.button.y);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Drops a repeated state, such as the real release that arrives after ReleaseAll has already
      // lifted the button.
      if (down == mouseHeld_) return;
      mouseHeld_ = down;
      Add(down ? TouchEvent::Type::Down : TouchEvent::Type::Up, Finger::kMouseIndex, mouseX_, mouseY_);
      return;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      mouseX_ = static_cast<float>(event.motion.x);
      mouseY_ = static_cast<float>(event.motion.y);
      if (mouseHeld_) Add(TouchEvent::Type::Move, Finger::kMouseIndex, mouseX_, mouseY_);
      return;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      // A flipped wheel reports reversed values; the sign turns them back.
      const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      EventSystem::PushScroll({mouseX_, h - mouseY_},
                              {sign * static_cast<float>(event.wheel.x), sign * static_cast<float>(event.wheel.y)});
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      // SDL gives finger positions as fractions of the window, so 0.5 at width 1280 is 640.
      const float x = event.tfinger.x * w;
      const float y = event.tfinger.y * h;
      const auto id = static_cast<std::int64_t>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        if (SlotForTouch(id, false) >= 0) return;
        Add(TouchEvent::Type::Down, SlotForTouch(id, true), x, y);
      } else {
        const int slot = SlotForTouch(id, false);
        if (slot < 0) return;
        if (event.type == SDL_FINGERMOTION) {
          Add(TouchEvent::Type::Move, slot, x, y);
        } else {
          Add(TouchEvent::Type::Up, slot, x, y);
          // Frees the slot for the next touch, once the Up that names it is queued.
          touchSlots_.erase(id);
        }
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.keysym.sym != SDLK_SPACE || event.key.repeat != 0) return;
      const bool down = event.type == SDL_KEYDOWN;
      // While a text field takes the keys a space is a character; a space
      // held from before still lifts.
      if (down && TextInput::active()) return;
      if (down == spaceHeld_) return;
      spaceHeld_ = down;
      Add(down ? TouchEvent::Type::Down : TouchEvent::Type::Up, Finger::kSpaceBarIndex, w * 0.5f, h * 0.5f);
      return;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      return;
    default:
      return;
  }
}

void SdlTouchSource::ReleaseAll() {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  if (mouseHeld_) {
    mouseHeld_ = false;
    Add(TouchEvent::Type::Up, Finger::kMouseIndex, mouseX_, mouseY_);
  }
  if (spaceHeld_) {
    spaceHeld_ = false;
    Add(TouchEvent::Type::Up, Finger::kSpaceBarIndex, w * 0.5f, h * 0.5f);
  }
  for (const auto& [id, slot] : touchSlots_) {
    TouchEvent e;
    e.type = TouchEvent::Type::Up;
    e.index = slot;
    // Touch positions are not stored, unlike the mouse's, so this Up carries none.
    e.hasPosition = false;
    pending_.push_back(e);
  }
  // A finger still on the glass is ignored from here until it comes down again.
  touchSlots_.clear();
}

void SdlTouchSource::Poll(std::vector<TouchEvent>& out) {
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

}  // namespace engine
