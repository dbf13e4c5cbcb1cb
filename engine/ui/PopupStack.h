#pragma once

#include <functional>

#include "engine/math/Color.h"

namespace engine {

class GameObject;

// How one pop-up is opened.
struct PopupOptions {
  // A backdrop over the whole screen behind the pop-up's content takes every
  // press, hold, drag and wheel turn outside it.
  bool modal = true;
  Color backdropColor{0.0f, 0.0f, 0.0f, 0.6f};
  // A tap on the backdrop goes back (closes the pop-up through `onBack`).
  bool closeOnBackdropTap = false;
  // What back (Escape) does while this pop-up is on top; none: back does
  // nothing (a pop-up that must be answered).
  std::function<void()> onBack;
};

// The screen's stack of pop-ups, the one place that knows whether a pop-up
// or a screen transition is open. A pushed pop-up gets a canvas of its own,
// ordered above its root canvas and every pop-up below it, and (modal) a
// backdrop as its first child. A pop-up leaves the stack when removed or
// destroyed; closing restores input to what lies below.
class PopupStack {
 public:
  // Sorting order of the first pop-up above its root canvas, and the step
  // between stacked ones.
  static constexpr int kOrderAboveRoot = 100;
  static constexpr int kOrderStep = 10;

  // Pushing one already open brings it to the top with the new options.
  static void Push(GameObject& popup, PopupOptions options = {});
  // Not open: nothing happens.
  static void Remove(GameObject& popup);

  static GameObject* Top();
  static int Count();
  static bool Contains(const GameObject& popup);

  // Back for the top pop-up (Escape); false when nothing took it.
  static bool Back();

  // A transition (a screen fade) reports itself open and closed by owner.
  static void SetTransitionOpen(const void* owner, bool open);
  static bool IsTransitionOpen();
  // What the menu's waits for an idle screen ask.
  static bool IsPopupOrTransitionOpen() { return Count() > 0 || IsTransitionOpen(); }
};

}  // namespace engine
