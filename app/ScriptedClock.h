#pragma once

#include "core/time/DateTime.h"

namespace flipride {

// The device clock reads `startUtc` plus the game's unscaled time, so that
// local-time features (notification times, daily counters) run on a known
// day and hour, headless ones as fast as the virtual clock.
void StartScriptedClock(const ZK::DateTime& startUtc);

}  // namespace flipride
