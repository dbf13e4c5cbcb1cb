/*
 * Checks how SdlTextInput::Translate turns a single SDL event into at most one text input event,
 * using a table of cases. The events are built by hand from zeroed structs, so no window or event
 * queue is needed. An empty optional in the table means that the event must give nothing.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "engine/sdl/SdlTextInput.h"

namespace {

using engine::SdlTextInput;
using Kind = engine::TextInputEvent::Kind;

SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint32 type = SDL_KEYDOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event Typed(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The struct is zeroed and its last byte is never written, so the text stays terminated; a
  // longer string would be cut.
  std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
  return e;
}

TEST(SdlTextInputTest, TextEventsAreCharactersAndTheEditingKeysTheirEvents) {
  struct Case {
    const char* name;
    SDL_Event event;
    std::optional<Kind> kind;
  };
  const Case cases[] = {
      {"text", Typed("\xC3\xA9"), Kind::Characters},
      {"backspace", Key(SDLK_BACKSPACE), Kind::Backspace},
      {"delete", Key(SDLK_DELETE), Kind::Delete},
      {"left", Key(SDLK_LEFT), Kind::Left},
      {"right", Key(SDLK_RIGHT), Kind::Right},
      {"home", Key(SDLK_HOME), Kind::Home},
      {"end", Key(SDLK_END), Kind::End},
      {"enter", Key(SDLK_RETURN), Kind::Submit},
      {"keypad enter", Key(SDLK_KP_ENTER), Kind::Submit},
      {"shift enter", Key(SDLK_RETURN, KMOD_LSHIFT), Kind::NewLine},
      {"escape", Key(SDLK_ESCAPE), Kind::Cancel},
      {"a letter key (its text comes as a text event)", Key(SDLK_a), std::nullopt},
      {"a released key", Key(SDLK_BACKSPACE, KMOD_NONE, SDL_KEYUP), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = SdlTextInput::Translate(c.event);
    ASSERT_EQ(got.has_value(), c.kind.has_value());
    // The ASSERT above has shown that both optionals agree, so past this line c.kind holds a value
    // too.
    if (!got) continue;
    EXPECT_EQ(got->kind, *c.kind);
    if (got->kind == Kind::Characters) {
      EXPECT_EQ(got->text, "\xC3\xA9");
    }
  }
}

}  // namespace
