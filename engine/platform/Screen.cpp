#include "engine/platform/Screen.h"

#include <atomic>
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

// The values may be set from another thread than the one reading them (a
// window's size, a device's safe area): the lock keeps those that change
// together consistent. The size is read many times every frame (every camera
// and canvas): it is mirrored in atomics and read without the lock.
struct ScreenState {
  std::mutex mutex;
  ScreenValues v;
  std::atomic<int> width{ScreenValues{}.width};
  std::atomic<int> height{ScreenValues{}.height};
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

void MirrorSize(const ScreenValues& v) {
  State().width.store(v.width, std::memory_order_relaxed);
  State().height.store(v.height, std::memory_order_relaxed);
}

}  // namespace

int Screen::width() { return State().width.load(std::memory_order_relaxed); }
int Screen::height() { return State().height.load(std::memory_order_relaxed); }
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
    MirrorSize(v);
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
  With([](ScreenValues& v) {
    v = ScreenValues{};
    MirrorSize(v);
  });
}

}  // namespace engine
