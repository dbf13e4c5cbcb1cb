/*
 * Reads a start moment from text, then makes the device clock run on from it at the pace of the
 * game's unscaled time. A component on a persistent object copies that time into an atomic each
 * frame, and the clock override adds it to the fixed start, so a reader on another thread never
 * has to ask the engine.
 */
#include "app/ScriptedClock.h"

#include <atomic>
#include <cstdio>

#include "core/time/DeviceClock.h"
#include "engine/loop/Time.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace flipride {

namespace {

bool ParseLocalWallClock(const std::string& text, ZK::DateTime& when) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  char tail = 0;
  // The last %c catches leftover text: "2027-03-01T10:30" converts 5 fields and passes, while
  // "2027-03-01T10:30:00Z" converts a sixth and is left to TryParse.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%c", &year, &month, &day, &hour, &minute, &tail) != 5) return false;
  if (year < 1 || year > 9999 || month < 1 || month > 12 || hour > 23 || minute > 59 || hour < 0 || minute < 0) {
    return false;
  }
  // Comes after the month check, so DaysInMonth is only asked about months 1 to 12.
  if (day < 1 || day > ZK::DateTime::DaysInMonth(year, month)) return false;
  when = ZK::DateTime(year, month, day, hour, minute, 0, ZK::DateTimeKind::Local);
  return true;
}

// Hands the game's unscaled time to the device clock, which worker threads
// (the trusted-time fetch) read too.
class ScriptedClockTime : public engine::Component {
 public:
  template <class V>
  void Fields(V&) {}

  static inline std::atomic<double> seconds{0.0};
  void Update() override { seconds.store(engine::Time::unscaledTimeAsDouble()); }
};

}  // namespace

bool ParseClockOption(const std::string& text, ZK::DateTime& startUtc) {
  ZK::DateTime when;
  if (ParseLocalWallClock(text, when) || ZK::DateTime::TryParse(text, when)) {
    startUtc = when.ToUniversalTime();
    return true;
  }
  return false;
}

void StartScriptedClock(const ZK::DateTime& startUtc) {
  const ZK::DateTime start = ZK::DateTime::SpecifyKind(startUtc, ZK::DateTimeKind::Utc);
  ZK::DeviceClock::Override([start] { return start.AddSeconds(ScriptedClockTime::seconds.load()); });
  engine::GameObject* go = engine::GameObject::Create("Scripted Clock");
  engine::Object::DontDestroyOnLoad(go);
  go->AddComponent<ScriptedClockTime>();
}

}  // namespace flipride
