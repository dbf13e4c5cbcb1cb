#pragma once

#include "engine/routine/Routine.h"

namespace engine {
class Component;
}

namespace flipride {

// One recording of the frame present time over min(display refresh rate,
// target frame rate) frames, as a routine on a persistent component. Done
// at once with -1 when the display cannot measure it.
class PresentTimeMeasure {
 public:
  // Starts on `host`; without a host (or when the routine cannot start)
  // the measure is done at once with -1.
  explicit PresentTimeMeasure(engine::Component* host);
  PresentTimeMeasure(const PresentTimeMeasure&) = delete;
  PresentTimeMeasure& operator=(const PresentTimeMeasure&) = delete;
  ~PresentTimeMeasure();

  bool IsRecording() const { return routine_.IsRunning(); }

  bool isDone = false;
  // Average per frame in milliseconds; -1 when nothing could be recorded.
  double msTaken = -1.0;

 private:
  engine::Routine Record(int frames);

  engine::Component* host_ = nullptr;
  engine::RoutineHandle routine_;
  int recorded_ = 0;
  double total_ = 0.0;
};

}  // namespace flipride
