/*
 * Keeps one atomic switch and records every play request, including those the switch turns away.
 */
#include "engine/platform/Haptics.h"

#include <atomic>

#include "engine/platform/PlatformRecorder.h"

namespace engine {

namespace {
std::atomic<bool> enabled{true};
}

bool Haptics::IsEnabled() { return enabled.load(); }

void Haptics::SetEnabled(bool value) {
  enabled.store(value);
  recorder().Record("enabled", {{"enabled", value}});
}

bool Haptics::Play(const std::string& haptic) {
  // Read once, so the recorded and the returned answer agree even if another thread flips the
  // switch in between.
  const bool played = enabled.load();
  recorder().Record("play", {{"haptic", haptic}, {"played", played}});
  return played;
}

PlatformRecorder& Haptics::recorder() {
  static PlatformRecorder* record = new PlatformRecorder("haptics");  // never destroyed: usable at exit
  return *record;
}

void Haptics::ResetForTests() {
  enabled.store(true);
  recorder().Clear();
}

}  // namespace engine
