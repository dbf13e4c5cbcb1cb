#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/Finger.h"
#include "engine/input/TouchSource.h"
#include "engine/object/Signal.h"

namespace engine {

// The touch model the game reads: fingers with their phase in the current
// frame, "went down", "went up", "still down" and "over the UI".
//
// Input is sampled once per frame, at the engine's Input hook (the hook is
// added when the first source or event arrives, and again after a Reset).
// Each device slot changes state at most once per frame: a press and a
// release that arrive within one frame are seen as down on this frame and up
// on the next, so no tap is lost. With multi-touch off (Screen), only the
// first finger counts: others that go down while it is held are ignored
// until they are lifted.
class TouchInput {
 public:
  // Samples the pending events for the current frame; later calls in the
  // same frame do nothing. The Input hook calls it; a window that pumps its
  // events in its own Input hook calls it right after, so they are not a
  // frame late.
  static void Update();

  // Fingers of this frame, including those that went up in it.
  static const std::vector<Finger>& fingers();
  // Any finger went down / up this frame.
  static bool GetFingerDown();
  static bool GetFingerUp();
  // Any finger is on the screen.
  static bool AnyFingerSet();
  // The finger with this id in the current frame, or null once it is gone.
  static const Finger* FindFinger(int id);
  // The finger with this id is still held (it went up, or is gone: false).
  static bool IsFingerSet(int id);

  // Whether a screen point lies over the UI; answered by the UI's event
  // system through the predicate (no predicate: never).
  static void SetOverUiPredicate(std::function<bool(Vector2 screenPosition)> predicate);
  static bool IsOverUi(Vector2 screenPosition);
  // Whether the finger is over the UI where it is now.
  static bool IsOverUi(const Finger& finger);

  // Raised while sampling, in the order the changes happened, after the
  // whole frame's fingers are updated.
  static Signal<const Finger&>& onFingerDown();
  static Signal<const Finger&>& onFingerUp();

  static void AddSource(std::shared_ptr<TouchSource> source);
  static void RemoveSource(const std::shared_ptr<TouchSource>& source);
  // Queues one event for the next sampling.
  static void Push(const TouchEvent& event);

  // Adds the Input hook to the current engine context when it is missing.
  static void Install();

  // Forgets fingers, pending events, sources, the predicate and listeners
  // (the engine's Reset does this).
  static void Reset();
};

}  // namespace engine
