#pragma once

#include "engine/asset/Fields.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3 };
ENGINE_ENUM_NAMES(TouchPhase, Began, Moved, Stationary, Ended)

// One finger on the screen as seen in the current frame. Positions are in
// screen pixels, origin at the bottom left, y up (the camera's screen space).
struct Finger {
  // Unique for each press, never reused: game code remembers a finger by it.
  int id = 0;
  // Device slot: 0 is the mouse, touches take 1 and up, the space bar has
  // kSpaceBarIndex. A slot is reused by the next press on it.
  int index = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 screenPosition;
  Vector2 lastScreenPosition;  // at the previous frame
  Vector2 startScreenPosition;
  int downFrame = 0;  // the frame that saw the press
  float age = 0.0f;   // unscaled seconds since the press
  bool startedOverUi = false;

  static constexpr int kMouseIndex = 0;
  static constexpr int kSpaceBarIndex = 1000;

  // Went down this frame.
  bool down() const { return phase == TouchPhase::Began; }
  // Went up this frame.
  bool up() const { return phase == TouchPhase::Ended; }
  // Still on the screen (this frame included unless it went up).
  bool set() const { return phase != TouchPhase::Ended; }
  Vector2 screenDelta() const { return screenPosition - lastScreenPosition; }
};

}  // namespace engine
