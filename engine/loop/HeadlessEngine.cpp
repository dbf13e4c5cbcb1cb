/*
 * Every stepping method comes down to calls of Engine::Frame with a chosen delta, so nothing here
 * reads a real clock or sleeps.
 */
#include "engine/loop/HeadlessEngine.h"

#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace engine {

HeadlessEngine::HeadlessEngine(double frameDelta) : frameDelta_(frameDelta) { Engine::Reset(); }

HeadlessEngine::~HeadlessEngine() {
  Engine::Quit();
  Engine::Reset();
}

void HeadlessEngine::StepFrame() { Engine::Frame(frameDelta_); }

void HeadlessEngine::StepFrame(double delta) { Engine::Frame(delta); }

void HeadlessEngine::StepFrames(int count) {
  for (int i = 0; i < count; ++i) Engine::Frame(frameDelta_);
}

void HeadlessEngine::StepSeconds(double seconds) {
  if (frameDelta_ <= 0.0 || seconds <= 0.0) return;
  // Rounds up to whole frames: 0.05 s at a delta of 0.02 is 2.5, so 3 frames run. The 1e-9 keeps a
  // quotient that lands a hair above a whole number from costing an extra frame.
  const int frames = static_cast<int>(std::ceil(seconds / frameDelta_ - 1e-9));
  StepFrames(frames);
}

bool HeadlessEngine::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    Engine::Frame(frameDelta_);
    if (predicate()) return true;
  }
  return false;
}

int HeadlessEngine::Run(int maxFrames, double maxSeconds) {
  int frames = 0;
  const double start = Time::unscaledTimeAsDouble();
  while (!Engine::quitRequested() && !Engine::hasQuit()) {
    if (maxFrames > 0 && frames >= maxFrames) break;
    // Measured from the start of this call, so frames stepped earlier do not count.
    if (maxSeconds > 0.0 && Time::unscaledTimeAsDouble() - start + 1e-9 >= maxSeconds) break;
    Engine::Frame(frameDelta_);
    ++frames;
  }
  Engine::Quit();
  return frames;
}

}  // namespace engine
