#include "core/time/FPSCounter.h"

#include <cmath>

#include "engine/loop/Time.h"

namespace ZK {

void FPSCounter::Tick() {
  ++frames_;
  seconds_ += engine::Time::unscaledDeltaTime();
  if (frames_ < samplesCount_) return;
  Publish(frames_, seconds_);
  frames_ = 0;
  seconds_ = 0.0;
}

// A stretch of no time (a paused or frozen clock) leaves the rate as it was.
void FPSCounter::Publish(int frames, double seconds) {
  if (!(seconds > 0.0)) return;
  const double rate = frames / seconds;
  frameRate_ = static_cast<float>(wholeNumbers_ ? std::round(rate) : rate);
}

}  // namespace ZK
