/*
 * Ties SDL's window, renderer and events to the engine for as long as the window is open. Open
 * creates the SDL objects and gathers them in one State; Attach hands that State to the engine,
 * once from Open and again whenever the engine resets. In the input hook PumpEvents drains the SDL
 * queue before the touch input is sampled. Close unhooks from the engine first and only then frees
 * what the hooks point to.
 */
#include "app/GameWindow.h"

#include <SDL.h>

#include <memory>

#include "engine/input/SdlTouchSource.h"
#include "engine/input/TouchInput.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"

namespace flipride {

// Captured as a raw pointer by the input hook and the reset listener, so it must outlive both.
struct GameWindow::State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::shared_ptr<engine::SdlRenderBackend> backend;
  std::shared_ptr<engine::SdlTouchSource> touch;
  int inputHook = -1;
  int resetListener = -1;
};

namespace {

void PumpEvents(engine::SdlTouchSource& touch) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    touch.HandleEvent(e);
    if (e.type == SDL_QUIT) {
      engine::Application::Quit();
    } else if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          engine::Engine::SetApplicationFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          engine::Engine::SetApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          engine::Engine::SetApplicationPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          engine::Engine::SetApplicationPaused(false);
          break;
        default:
          break;
      }
    }
  }
  // Sampled now, so this frame already sees what was just pumped.
  engine::TouchInput::Update();
}

}  // namespace

// Runs again after a reset; the new hook id replaces the old one, so Close removes the hook
// registered last.
void GameWindow::Attach(State* s) {
  s->inputHook = engine::Engine::AddHook(engine::EngineHook::Input, [s] { PumpEvents(*s->touch); });
  engine::TouchInput::AddSource(s->touch);
  engine::RenderSystem::SetBackend(s->backend);
  engine::RenderSystem::Install();
}

GameWindow::~GameWindow() { Close(); }

bool GameWindow::Open(int width, int height, const char* title, const char** error) {
  // A second Open keeps the existing window and ignores the new size and title.
  if (state_ != nullptr) return true;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = SDL_GetError();
    return false;
  }
  // Stays local until window and renderer both exist: after a failure state_ is still null, so
  // Close does nothing and Open can be tried again.
  auto* s = new State();
  s->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (s->window == nullptr) {
    *error = SDL_GetError();
    delete s;
    SDL_Quit();
    return false;
  }
  s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_ACCELERATED);
  // Software drawing is the fallback; only when both fail is the window given up.
  if (s->renderer == nullptr) s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_SOFTWARE);
  if (s->renderer == nullptr) {
    *error = SDL_GetError();
    SDL_DestroyWindow(s->window);
    delete s;
    SDL_Quit();
    return false;
  }
  engine::Screen::SetResolution(width, height, false);
  s->backend = std::make_shared<engine::SdlRenderBackend>(s->renderer);
  s->touch = std::make_shared<engine::SdlTouchSource>();
  state_ = s;

  // Attaching first makes the input and render parts listen for Resets
  // before the window does, so their clean-up runs before it re-attaches.
  Attach(s);
  s->resetListener = engine::Engine::onReset().Connect([s] { Attach(s); });
  return true;
}

void GameWindow::Close() {
  if (state_ == nullptr) return;
  State* s = state_;
  // Cleared first, so a nested or second Close returns at once.
  state_ = nullptr;
  engine::Engine::onReset().Disconnect(s->resetListener);
  engine::Engine::RemoveHook(s->inputHook);
  engine::TouchInput::RemoveSource(s->touch);
  engine::RenderSystem::SetBackend(nullptr);
  s->backend.reset();  // its textures go before the renderer
  if (s->renderer != nullptr) SDL_DestroyRenderer(s->renderer);
  if (s->window != nullptr) SDL_DestroyWindow(s->window);
  delete s;
  SDL_Quit();
}

}  // namespace flipride
