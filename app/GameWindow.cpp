#include "app/GameWindow.h"

#include <SDL.h>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"

namespace flipride {

struct GameWindow::State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int inputHook = -1;
  int renderHook = -1;
};

GameWindow::~GameWindow() { Close(); }

bool GameWindow::Open(int width, int height, const char* title, const char** error) {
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
  s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_ACCELERATED);
  if (s->renderer == nullptr) s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_SOFTWARE);
  state_ = s;

  s->inputHook = engine::Engine::AddHook(engine::EngineHook::Input, [] {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        engine::Application::Quit();
      } else if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: engine::Engine::SetApplicationFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: engine::Engine::SetApplicationFocus(false); break;
          case SDL_WINDOWEVENT_MINIMIZED: engine::Engine::SetApplicationPaused(true); break;
          case SDL_WINDOWEVENT_RESTORED: engine::Engine::SetApplicationPaused(false); break;
          default: break;
        }
      }
    }
  });
  s->renderHook = engine::Engine::AddHook(engine::EngineHook::Render, [s] {
    if (s->renderer == nullptr) return;
    SDL_SetRenderDrawColor(s->renderer, 24, 28, 40, 255);
    SDL_RenderClear(s->renderer);
    SDL_RenderPresent(s->renderer);
  });
  return true;
}

void GameWindow::Close() {
  if (state_ == nullptr) return;
  engine::Engine::RemoveHook(state_->inputHook);
  engine::Engine::RemoveHook(state_->renderHook);
  if (state_->renderer != nullptr) SDL_DestroyRenderer(state_->renderer);
  if (state_->window != nullptr) SDL_DestroyWindow(state_->window);
  delete state_;
  state_ = nullptr;
  SDL_Quit();
}

}  // namespace flipride
