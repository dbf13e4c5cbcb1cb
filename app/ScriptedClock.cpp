#include "app/ScriptedClock.h"

#include "core/time/DeviceClock.h"
#include "core/time/TimeSpan.h"
#include "engine/loop/Time.h"

namespace flipride {

void StartScriptedClock(const ZK::DateTime& startUtc) {
  const ZK::DateTime start = ZK::DateTime::SpecifyKind(startUtc, ZK::DateTimeKind::Utc);
  ZK::DeviceClock::Override(
      [start] { return start + ZK::TimeSpan::FromSeconds(engine::Time::unscaledTimeAsDouble()); });
}

}  // namespace flipride
