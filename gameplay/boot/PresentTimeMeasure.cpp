/*
 * Averages the display's present time over a number of frames, sampled by a routine at each
 * frame's end, and stops that routine on destruction.
 */
#include "gameplay/boot/PresentTimeMeasure.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Component.h"
#include "gameplay/boot/Display.h"

namespace flipride {

PresentTimeMeasure::PresentTimeMeasure(engine::Component* host) : host_(host) {
  const int refresh = static_cast<int>(std::lround(Display::RefreshRate()));
  // At 60 Hz with a target of 30 this gives 30 frames; a target of -1 still gives one.
  const int frames = std::max(1, std::min(refresh, Display::TargetFrameRate()));
  if (!host_ || !Display::LastPresentTimeMs()) {
    isDone = true;
    return;
  }
  routine_ = host_->StartRoutine(Record(frames));
  if (!routine_.IsRunning() && !isDone) isDone = true;
}

PresentTimeMeasure::~PresentTimeMeasure() {
  if (host_ && routine_.IsRunning()) host_->StopRoutine(routine_);
}

engine::Routine PresentTimeMeasure::Record(int frames) {
  while (recorded_ < frames) {
    co_await engine::WaitForEndOfFrame{};
    const auto ms = Display::LastPresentTimeMs();
    if (!ms) break;
    total_ += *ms;
    ++recorded_;
  }
  // An early break averages what was recorded: 10 samples totalling 50 ms give 5 ms.
  msTaken = recorded_ > 0 ? total_ / recorded_ : -1.0;
  isDone = true;
}

}  // namespace flipride
