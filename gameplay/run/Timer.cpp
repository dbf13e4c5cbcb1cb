/*
 * Measures a span between two readings of CurrentTime, with -1 in both ends meaning not started.
 */
#include "gameplay/run/Timer.h"

#include <algorithm>

#include "core/time/TimeSpan.h"
#include "core/util/Format.h"
#include "engine/loop/Time.h"

namespace flipride {

float Timer::CurrentTime() const { return engine::Time::realtimeSinceStartup(); }

void Timer::Start() { StartOnce(duration); }

// Leaves `duration` alone, so a later Start uses the configured length again.
void Timer::StartOnce(float onceDuration) {
  const float t = CurrentTime();
  start = t;
  end = t + onceDuration;
  done = false;
}

void Timer::Stop() {
  start = end = -1.0f;
  done = false;
}

bool Timer::IsDone() {
  if (done) return true;
  if (!IsRunning()) return notStartedValue;
  // Strictly less: at exactly the end time the timer is not yet done.
  if (end < CurrentTime()) done = true;
  return done;
}

float Timer::LerpValue() const {
  // Avoids a division by zero for a stopped timer or a zero length. Otherwise, start 10 and end 14
  // give 0.25 at time 11.
  if (start == end) return 0.0f;
  const float v = (CurrentTime() - start) / (end - start);
  return std::clamp(v, 0.0f, 1.0f);
}

std::string Timer::ToString(int precision, std::string_view extra) const {
  const std::string format = "{0:F" + std::to_string(std::max(precision, 0)) + "}{1}";
  return ZK::Format(format, end - CurrentTime(), std::string(extra));
}

std::string Timer::ToTimeString(std::string_view format) const {
  return ZK::TimeSpan::FromSeconds(end - CurrentTime()).ToString(format);
}

}  // namespace flipride
