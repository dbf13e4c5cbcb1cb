/*
 * Passes the boot's display settings on to the engine's Screen and Time, keeping nothing itself.
 */
#include "gameplay/boot/Display.h"

#include "engine/loop/Time.h"

namespace flipride {

float Display::RefreshRate() { return engine::Screen::currentResolution().refreshRateHz; }

engine::Resolution Display::CurrentResolution() { return engine::Screen::currentResolution(); }

void Display::SetFullScreenResolution(int width, int height) { engine::Screen::SetResolution(width, height, true); }

void Display::SetTargetFrameRate(int fps) { engine::Time::SetTargetFrameRate(fps); }

int Display::TargetFrameRate() {
  const int fps = engine::Time::targetFrameRate();
  // A rate of zero or less reads as 60, so StartPresentMeasure can use the result as a frame
  // count.
  return fps <= 0 ? 60 : fps;
}

void Display::SetMultiTouchEnabled(bool enabled) { engine::Screen::SetMultiTouchEnabled(enabled); }

}  // namespace flipride
