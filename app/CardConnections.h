#pragma once

namespace flipride {

// Plugs the card service into what reads it from below (the bike's
// cosmetics, the world map's collection progress, the run boosters) and
// into what it reads itself (the worlds, the run, the runs tracker and the
// analytics). Part of ConnectNeighbours; calling it again changes nothing.
void ConnectCards();
void DisconnectCards();

}  // namespace flipride
