#pragma once

namespace engine {

// Drives the engine on the real clock, pacing frames to
// Time::targetFrameRate() by sleeping, until a quit is requested; then runs
// the quit path. Returns the number of frames run.
class RealtimeDriver {
 public:
  // maxFrames <= 0 means no bound.
  static int Run(int maxFrames = 0);
};

}  // namespace engine
