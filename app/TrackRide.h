#pragma once

#include <filesystem>

#include "app/GameOptions.h"

namespace flipride {

// `game --track NAME`: rides the track asset tracks/NAME on its own, without
// boot or menu. Windowed, the track and the bike are drawn through the track's
// camera rig, and each ride restarts a moment after it ends; headless, one ride
// runs to its end (or the --frames/--seconds bound, else two minutes of game
// time) and its outcome is printed. With --autoplay the bike rides itself.
int RunTrackRide(const GameOptions& options, const std::filesystem::path& assets);

}  // namespace flipride
