#pragma once

namespace flipride {

// The desktop window: opens an SDL2 window, turns its events into the
// engine's focus, pause and quit calls, and presents every frame. The full
// renderer draws into it once it exists.
class GameWindow {
 public:
  GameWindow() = default;
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // False, with the SDL error in `error`, when no window can be opened.
  bool Open(int width, int height, const char* title, const char** error);
  void Close();

 private:
  struct State;
  State* state_ = nullptr;
};

}  // namespace flipride
