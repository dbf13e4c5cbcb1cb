#pragma once

namespace flipride {

// Plugs the challenges and achievements into what they call upward: the
// main menu's presence, the rewarded video of a skip and the analytics.
// Calling it again changes nothing.
void ConnectProgressionNeighbours();
void DisconnectProgressionNeighbours();

}  // namespace flipride
