#pragma once

namespace flipride {

// Joins what the economy, the progression and the challenges built apart:
// the rank track reads the card of an unlock-random-card reward from the
// reward asset, every claimed lootbox counts for the lootbox challenges, and
// the challenge save learns from the app version check whether the app was
// updated. Part of ConnectNeighbours; calling it again changes nothing.
void ConnectRewards();
void DisconnectRewards();

}  // namespace flipride
