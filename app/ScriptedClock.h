#pragma once

#include <string>

#include "core/time/DateTime.h"

namespace flipride {

// A `--clock` value: "YYYY-MM-DDTHH:MM" is a wall-clock time of the device's
// zone; a date and time with its zone (e.g. "2027-03-01T10:30:00Z") is that
// moment. Gives the moment in UTC; false when the text is neither.
bool ParseClockOption(const std::string& text, ZK::DateTime& startUtc);

// The device clock reads `startUtc` plus the game's unscaled time, so that
// local-time features (notification times, daily counters, event windows)
// run on a known day and hour, headless ones as fast as the virtual clock.
// Call once the engine can make objects: a persistent object hands the
// game's time over each frame.
void StartScriptedClock(const ZK::DateTime& startUtc);

}  // namespace flipride
