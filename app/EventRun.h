#pragma once

#include <cstdint>
#include <string>

#include "core/time/DateTime.h"

namespace engine {
class AssetDatabase;
}

namespace flipride {

class SceneSwitcher;

// `game --event ID`: the first run is a run of the game event ID (its
// uniqueEventID). Events count as unlocked for the session; an event whose
// window is not open gets one from now for its duration; the run is paid
// with tickets as the event's start button pays it.

// Empty when an event of that id is configured, else the line that says why
// not (with the known ids).
std::string CheckEventRun(const std::string& id, const engine::AssetDatabase& db);
// The configured event is a score showdown (its runs are endless).
bool IsScoreShowdownEvent(const std::string& id, const engine::AssetDatabase& db);
// The play button's start of the event's run; an event that cannot start
// says why on stderr and ends the session.
void StartEventRun(const std::string& id, SceneSwitcher& switcher);
// The "[direct]" line after the run: the event's state as the save keeps it.
std::string EventRunSummary(const std::string& id, const std::string& ending, std::int32_t score);

}  // namespace flipride
