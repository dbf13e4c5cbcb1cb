#pragma once

#include <string>

namespace ZK {

// The game-state lines of a snapshot's note: "Player Rank <rank>/<ranks>",
// then "World<n> Progress <p>% Challenges <done>/<all>" for every world that
// is not coming soon, each line ending with a line feed. Without a rank
// service the rank reads 1/1; without challenges 0/0.
struct SaveSlotNotes {
  static std::string GameStateLines();
};

}  // namespace ZK
