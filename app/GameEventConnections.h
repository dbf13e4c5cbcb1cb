#pragma once

namespace flipride {

// Plugs the game events into the analytics facade and the shared 1-second
// ticker. Part of ConnectNeighbours; calling it again changes nothing.
void ConnectGameEvents();
void DisconnectGameEvents();

}  // namespace flipride
