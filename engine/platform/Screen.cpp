#include "engine/platform/Screen.h"

#include <mutex>

namespace engine {

namespace {

struct ScreenValues {
  int width = 540;
  int height = 960;
  float dpi = 160.0f;
  bool fullScreen = false;
  Resolution current{540, 960, 60.0f};
  Rect safeArea{0.0f, 0.0f, 540.0f, 960.0f};
  bool safeAreaSet = false;
  bool multiTouch = true;
};

struct ScreenState {
  std::mutex mutex;
  ScreenValues v;
};

ScreenState& State() {
  static ScreenState* s = new ScreenState();  // never destroyed: usable at exit
  return *s;
}

template <class F>
auto With(F f) {
  std::lock_guard<std::mutex> lock(State().mutex);
  return f(State().v);
}

}  // namespace

int Screen::width() {
  return With([](ScreenValues& v) { return v.width; });
}
int Screen::height() {
  return With([](ScreenValues& v) { return v.height; });
}
float Screen::dpi() {
  return With([](ScreenValues& v) { return v.dpi; });
}
void Screen::SetDpi(float dpi) {
  if (!(dpi > 0.0f)) return;
  With([dpi](ScreenValues& v) { v.dpi = dpi; });
}
bool Screen::fullScreen() {
  return With([](ScreenValues& v) { return v.fullScreen; });
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  With([&](ScreenValues& v) {
    v.width = width > 0 ? width : 1;
    v.height = height > 0 ? height : 1;
    v.fullScreen = fullScreen;
    // Without a device-reported safe area, the whole view is safe.
    if (!v.safeAreaSet) v.safeArea = Rect(0.0f, 0.0f, static_cast<float>(v.width), static_cast<float>(v.height));
  });
}

Resolution Screen::currentResolution() {
  return With([](ScreenValues& v) { return v.current; });
}
void Screen::SetCurrentResolution(Resolution r) {
  With([&](ScreenValues& v) { v.current = r; });
}

Rect Screen::safeArea() {
  return With([](ScreenValues& v) { return v.safeArea; });
}
void Screen::SetSafeArea(Rect r) {
  With([&](ScreenValues& v) {
    v.safeArea = r;
    v.safeAreaSet = true;
  });
}

bool Screen::multiTouchEnabled() {
  return With([](ScreenValues& v) { return v.multiTouch; });
}
void Screen::SetMultiTouchEnabled(bool enabled) {
  With([&](ScreenValues& v) { v.multiTouch = enabled; });
}

void Screen::ResetForTests() {
  With([](ScreenValues& v) { v = ScreenValues{}; });
}

}  // namespace engine
