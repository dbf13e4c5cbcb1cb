/*
 * Helpers shared by the game and the track ride to start, bound and finish a run; the bounds and
 * the screenshot handling serve headless runs too. The capture is started once the engine is set
 * up, then frames run, and FinishScreenshot settles the exit code last.
 */
#include "app/WindowedRun.h"

#include <algorithm>
#include <iostream>

#include "engine/loop/Engine.h"
#include "engine/loop/RealtimeDriver.h"
#include "engine/loop/Time.h"
#include "engine/sdl/SdlScreenshot.h"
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
  // The hook is taken out again so that this run's limit cannot quit a later one.
  if (secondsHook >= 0) engine::Engine::RemoveHook(secondsHook);
}

std::unique_ptr<engine::SdlScreenshot> StartScreenshot(const GameOptions& o, std::string& error) {
  if (o.screenshot.empty()) return nullptr;
  auto shot = std::make_unique<engine::SdlScreenshot>(o.screenshot, o.frames, o.seconds);
  if (std::string err = shot->Start(); !err.empty()) {
    error = "game: --screenshot: " + err;
    return nullptr;
  }
  return shot;
}

int FrameBound(const GameOptions& o) {
  if (!o.frames) return 0;
  // One spare frame lets the capture finish first: --frames 100 with a screenshot gives 101.
  // Without --frames the answer is 0, no limit. The cap keeps the sum within an int.
  const long long extra = o.screenshot.empty() ? 0 : 1;
  return static_cast<int>(std::min<long long>(*o.frames + extra, 1LL << 30));
}

std::optional<double> SecondsBound(const GameOptions& o) {
  if (!o.seconds || o.screenshot.empty()) return o.seconds;
  // One spare second, for the same reason: 5 becomes 6.
  return *o.seconds + 1.0;
}

int FinishScreenshot(const engine::SdlScreenshot* shot, int code) {
  if (!shot || shot->written()) return code;
  std::cerr << "game: --screenshot: "
            << (shot->error().empty() ? std::string("the run ended before the frame was drawn") : shot->error())
            << "\n";
  return 1;
}

}  // namespace flipride
