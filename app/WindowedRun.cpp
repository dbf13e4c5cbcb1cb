#include "app/WindowedRun.h"

#include <iostream>

#include "engine/loop/Engine.h"
#include "engine/loop/RealtimeDriver.h"
#include "engine/loop/Time.h"
#include "engine/sdl/SdlWindow.h"

namespace flipride {

int FailStart(const std::string& line) {
  std::cerr << line << "\n";
  return 2;
}

std::string OpenGameWindow(engine::SdlWindow& window) {
  engine::Engine::Reset();
  const char* sdlError = nullptr;
  if (window.Open(540, 960, "Flipride", &sdlError)) return {};
  return std::string("game: cannot open a window: ") + (sdlError ? sdlError : "unknown error") + " (try --headless)";
}

void RunWindowed(int maxFrames, std::optional<double> seconds) {
  int secondsHook = -1;
  if (seconds) {
    const double limit = *seconds;
    secondsHook = engine::Engine::AddHook(engine::EngineHook::Input, [limit] {
      if (engine::Time::timeAsDouble() >= limit) engine::Engine::RequestQuit();
    });
  }
  engine::RealtimeDriver::Run(maxFrames);
  if (secondsHook >= 0) engine::Engine::RemoveHook(secondsHook);
}

}  // namespace flipride
