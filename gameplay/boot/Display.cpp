#include "gameplay/boot/Display.h"

#include <utility>

#include "engine/loop/Time.h"

namespace flipride {

namespace {
Display::PresentTimeSource& Source() {
  static Display::PresentTimeSource source;
  return source;
}
}  // namespace

float Display::RefreshRate() { return engine::Screen::currentResolution().refreshRateHz; }

engine::Resolution Display::CurrentResolution() { return engine::Screen::currentResolution(); }

void Display::SetFullScreenResolution(int width, int height) { engine::Screen::SetResolution(width, height, true); }

void Display::SetTargetFrameRate(int fps) { engine::Time::SetTargetFrameRate(fps); }

int Display::TargetFrameRate() {
  const int fps = engine::Time::targetFrameRate();
  return fps <= 0 ? 60 : fps;
}

void Display::SetMultiTouchEnabled(bool enabled) { engine::Screen::SetMultiTouchEnabled(enabled); }

void Display::SetPresentTimeSource(PresentTimeSource source) { Source() = std::move(source); }

std::optional<double> Display::LastPresentTimeMs() {
  const PresentTimeSource& source = Source();
  if (!source) return std::nullopt;
  return source();
}

}  // namespace flipride
