#pragma once

namespace flipride {

// Plugs the rank, the reward tracks and the daily lootbox into what they
// reach upward (the analytics facade, the menu, the ads' watched videos, the
// lootbox queue). Part of ConnectNeighbours; calling it again changes
// nothing.
void ConnectProgression();
void DisconnectProgression();

}  // namespace flipride
