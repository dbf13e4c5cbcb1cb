#pragma once

namespace engine {

// The desktop window: opens an SDL2 window, draws every frame through the
// SDL render backend with the SDL2_ttf font, feeds mouse, touch and space bar
// to the touch input, and turns window events into the engine's focus, pause
// and quit calls; typing goes to the text input while a field wants it. Survives engine Resets while open (its hooks
// come back).
class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // False, with the SDL error in `error`, when no window can be opened.
  bool Open(int width, int height, const char* title, const char** error);
  void Close();

 private:
  struct State;
  // The window's part of the frame; again after every engine Reset.
  static void Attach(State* s);
  State* state_ = nullptr;
};

}  // namespace engine
