#pragma once

#include <optional>

#include "engine/input/TextInput.h"

union SDL_Event;

namespace engine {

// The window's keyboard as text for the text input: SDL's text events give
// the characters (so keyboard layouts and input methods work), and the
// editing keys become their events: backspace, delete, left, right, home,
// end, enter (submit; with shift a new line) and escape (cancel). Held keys
// repeat. The window hands every SDL event to HandleEvent; nothing is
// passed on while no field wants text.
class SdlTextInput {
 public:
  static std::optional<TextInputEvent> Translate(const SDL_Event& event);
  static void HandleEvent(const SDL_Event& event);
  // Switches SDL's text input (and a screen keyboard) to match
  // `TextInput::active()`.
  static void Sync(bool active);
};

}  // namespace engine
