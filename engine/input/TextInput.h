#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Signal.h"

namespace engine {

// One step of typing: characters (UTF-8, as the keyboard or an input method
// composed them) or one editing key.
struct TextInputEvent {
  enum class Kind { Characters, Backspace, Delete, Left, Right, Home, End, Submit, NewLine, Cancel };
  Kind kind = Kind::Characters;
  std::string text;  // Characters only

  static TextInputEvent Characters(std::string utf8) { return {Kind::Characters, std::move(utf8)}; }
  static TextInputEvent Key(Kind kind) { return {kind, {}}; }
};

// The keyboard as text, for whichever text field has the focus. Events are
// queued by the window (or a script) and sampled once per frame at the
// engine's Input hook, like the touch input: `events()` is what arrived for
// this frame. Whether text is wanted at all is the fields' call
// (`SetActive`); the window turns the platform's text input (and its
// on-screen keyboard, where there is one) on and off with it.
class TextInput {
 public:
  // Moves the queued events into this frame's list; later calls in the same
  // frame do nothing. The Input hook calls it.
  static void Update();
  static const std::vector<TextInputEvent>& events();

  // Queues one event for the next sampling.
  static void Push(TextInputEvent event);
  // Queues typed characters, one event per line, with a NewLine between.
  static void Type(std::string_view utf8);

  static bool active();
  static void SetActive(bool active);
  // Raised when `active` changes.
  static Signal<bool>& onActiveChanged();

  // Adds the Input hook to the current engine context when it is missing.
  static void Install();
  // Forgets events and the active flag (the engine's Reset does this;
  // listeners stay).
  static void Reset();
};

}  // namespace engine
