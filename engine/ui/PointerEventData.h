#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

namespace engine {

class Camera;
class GameObject;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// One pointer (a finger or the mouse button) as the event system follows
// it from its press to its release. Positions are screen pixels.
struct PointerEventData {
  int pointerId = 0;
  PointerButton button = PointerButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  // Wheel notches of a scroll event: y up (away from the user), x right.
  Vector2 scrollDelta;
  // Real time of the last click, and clicks in a row.
  float clickTime = 0.0f;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  // A drag starts only past the event system's threshold while this is set.
  bool useDragThreshold = true;
  // What the pointer is over, what took its press (the object that handled
  // the pointer-down, or the click handler above what was hit), what was hit
  // when it went down, and what takes its drag.
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  Ref<GameObject> pointerCurrentRaycast;
  // The objects the pointer counts as over: pointerEnter and its ancestors
  // that were told of the enter.
  std::vector<Ref<GameObject>> hovered;
  // The camera of the canvas that was hit (none for an overlay).
  const Camera* pressEventCamera = nullptr;
  const Camera* enterEventCamera = nullptr;
  // Set by a handler that took the event.
  bool used = false;
  void Use() { used = true; }
};

}  // namespace engine
