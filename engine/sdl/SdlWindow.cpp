#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <memory>

#include "engine/input/TextInput.h"
#include "engine/input/TouchInput.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlTextInput.h"
#include "engine/sdl/SdlTouchSource.h"
#include "engine/ui/PopupStack.h"

namespace engine {

struct SdlWindow::State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::shared_ptr<SdlFont> font;
  std::shared_ptr<SdlRenderBackend> backend;
  std::shared_ptr<SdlTouchSource> touch;
  int inputHook = -1;
  int resetListener = -1;
  int textListener = -1;
};

namespace {

void PumpEvents(SdlTouchSource& touch) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    touch.HandleEvent(e);
    SdlTextInput::HandleEvent(e);
    if (e.type == SDL_QUIT) {
      Application::Quit();
    } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE && e.key.repeat == 0 && !TextInput::active()) {
      // Back; a focused text field takes Escape as its cancel.
      PopupStack::Back();
    } else if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Engine::SetApplicationFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          Engine::SetApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          Engine::SetApplicationPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          Engine::SetApplicationPaused(false);
          break;
        default:
          break;
      }
    }
  }
  // Sampled now, so this frame already sees what was just pumped.
  TouchInput::Update();
  TextInput::Update();
}

}  // namespace

void SdlWindow::Attach(State* s) {
  s->inputHook = Engine::AddHook(EngineHook::Input, [s] { PumpEvents(*s->touch); });
  TouchInput::AddSource(s->touch);
  RenderSystem::SetBackend(s->backend);
  RenderSystem::Install();
}

SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::Open(int width, int height, const char* title, const char** error) {
  if (state_ != nullptr) return true;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = SDL_GetError();
    return false;
  }
  auto* s = new State();
  s->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (s->window == nullptr) {
    *error = SDL_GetError();
    delete s;
    SDL_Quit();
    return false;
  }
  // The picture comes from our own rasteriser: presenting it is one copy,
  // which SDL's software renderer does without a GL driver (on a machine
  // without a GPU that driver is a software one, some 70 MB and a thread
  // per core for the same copy). SDL would otherwise show the software
  // renderer's surface through a GL texture; the environment may still ask
  // for that.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_SOFTWARE);
  if (s->renderer == nullptr) s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_ACCELERATED);
  if (s->renderer == nullptr) {
    *error = SDL_GetError();
    SDL_DestroyWindow(s->window);
    delete s;
    SDL_Quit();
    return false;
  }
  Screen::SetResolution(width, height, false);
  s->font = std::make_shared<SdlFont>();
  Font::SetBackend(s->font);
  s->backend = std::make_shared<SdlRenderBackend>(s->renderer, s->font);
  s->touch = std::make_shared<SdlTouchSource>();
  state_ = s;
  // SDL starts with text input on; it follows the text fields instead, so
  // keys are plain keys (the space bar a finger) until a field is focused.
  SdlTextInput::Sync(TextInput::active());
  s->textListener = TextInput::onActiveChanged().Connect([](bool active) { SdlTextInput::Sync(active); });

  // Attaching first makes the input and render parts listen for Resets
  // before the window does, so their clean-up runs before it re-attaches.
  Attach(s);
  s->resetListener = Engine::onReset().Connect([s] { Attach(s); });
  return true;
}

void SdlWindow::Close() {
  if (state_ == nullptr) return;
  State* s = state_;
  state_ = nullptr;
  Engine::onReset().Disconnect(s->resetListener);
  TextInput::onActiveChanged().Disconnect(s->textListener);
  Engine::RemoveHook(s->inputHook);
  TouchInput::RemoveSource(s->touch);
  RenderSystem::SetBackend(nullptr);
  s->backend.reset();  // its textures go before the renderer
  Font::SetBackend(nullptr);
  if (s->renderer != nullptr) SDL_DestroyRenderer(s->renderer);
  if (s->window != nullptr) SDL_DestroyWindow(s->window);
  delete s;
  SDL_Quit();
}

}  // namespace engine
