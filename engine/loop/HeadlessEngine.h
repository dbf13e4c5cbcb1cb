#pragma once

#include <functional>

namespace engine {

// Drives the engine on a virtual clock, as fast as the CPU allows, with a
// fixed frame delta (default 1/60 s). Constructing one resets the engine;
// destroying it runs the quit path and resets again, so tests can create one
// per test.
class HeadlessEngine {
 public:
  explicit HeadlessEngine(double frameDelta = 1.0 / 60.0);
  ~HeadlessEngine();
  HeadlessEngine(const HeadlessEngine&) = delete;
  HeadlessEngine& operator=(const HeadlessEngine&) = delete;

  double frameDelta() const { return frameDelta_; }
  void SetFrameDelta(double seconds) { frameDelta_ = seconds; }

  void StepFrame();
  // Frame with a one-off delta (e.g. a stall).
  void StepFrame(double delta);
  void StepFrames(int count);
  // Steps whole frames until at least `seconds` of virtual time passed.
  void StepSeconds(double seconds);
  // Steps until the predicate holds (checked after each frame) or maxFrames
  // frames have run; returns whether it held.
  bool StepUntil(const std::function<bool()>& predicate, int maxFrames);

  // Runs frames until a quit is requested or a bound is reached (a
  // non-positive bound means none), then the quit path. Returns the number
  // of frames run.
  int Run(int maxFrames, double maxSeconds = 0.0);

 private:
  double frameDelta_;
};

}  // namespace engine
