#pragma once

namespace flipride {

// Plugs the challenges and achievements into what they call upward: the
// main menu's presence, the rewarded video of a skip and the analytics.
// Part of ConnectNeighbours; calling it again changes nothing.
void ConnectChallenges();
void DisconnectChallenges();

}  // namespace flipride
