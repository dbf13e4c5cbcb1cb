#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/TouchSource.h"

union SDL_Event;

namespace engine {

// The window's devices as fingers: the left mouse button is finger slot 0,
// each touch takes the lowest free slot from 1, and the space bar is a finger
// at the screen centre (not while a text field takes the keys); the mouse
// wheel scrolls the UI under the mouse (EventSystem::PushScroll). The
// window's event pump hands every SDL event to
// HandleEvent; the rest are ignored. Coordinates are taken to be the
// renderer's logical pixels (the SDL backend sets the logical size to the
// Screen size), flipped to the bottom-left origin.
class SdlTouchSource : public TouchSource {
 public:
  void HandleEvent(const SDL_Event& event);
  void Poll(std::vector<TouchEvent>& out) override;

  // Lifts everything held (focus lost: the release may never arrive).
  void ReleaseAll();

 private:
  void Add(TouchEvent::Type type, int index, float x, float y);
  int SlotForTouch(std::int64_t fingerId, bool create);

  std::vector<TouchEvent> pending_;
  std::map<std::int64_t, int> touchSlots_;  // SDL finger id -> slot
  bool mouseHeld_ = false;
  bool spaceHeld_ = false;
  float mouseX_ = 0.0f, mouseY_ = 0.0f;
};

}  // namespace engine
