/*
 * Translates SDL events into text input events and pushes them while a field is active, with Sync
 * keeping SDL's own text mode in step.
 */
#include "engine/sdl/SdlTextInput.h"

#include <SDL.h>

namespace engine {

namespace {

std::optional<TextInputEvent::Kind> EditingKey(const SDL_Keysym& key) {
  using Kind = TextInputEvent::Kind;
  switch (key.sym) {
    case SDLK_BACKSPACE:
      return Kind::Backspace;
    case SDLK_DELETE:
      return Kind::Delete;
    case SDLK_LEFT:
      return Kind::Left;
    case SDLK_RIGHT:
      return Kind::Right;
    case SDLK_HOME:
      return Kind::Home;
    case SDLK_END:
      return Kind::End;
    // Both enter keys act alike: with either shift held they give NewLine, otherwise Submit.
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return (key.mod & KMOD_SHIFT) != 0 ? Kind::NewLine : Kind::Submit;
    case SDLK_ESCAPE:
      return Kind::Cancel;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<TextInputEvent> SdlTextInput::Translate(const SDL_Event& event) {
  // Printable keys also raise SDL_KEYDOWN, but EditingKey gives nothing for them, so a typed
  // letter arrives once, as characters.
  if (event.type == SDL_TEXTINPUT) return TextInputEvent::Characters(event.text.text);
  if (event.type != SDL_KEYDOWN) return std::nullopt;
  const std::optional<TextInputEvent::Kind> kind = EditingKey(event.key.keysym);
  if (!kind) return std::nullopt;
  return TextInputEvent::Key(*kind);
}

void SdlTextInput::HandleEvent(const SDL_Event& event) {
  if (!TextInput::active()) return;
  if (std::optional<TextInputEvent> e = Translate(event)) TextInput::Push(std::move(*e));
}

void SdlTextInput::Sync(bool active) {
  // Leaves SDL alone when its state already matches, so repeated calls with the same value do
  // nothing.
  if (active == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (active) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace engine
