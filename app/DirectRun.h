#pragma once

#include <string>

namespace engine {
class AssetDatabase;
}

namespace flipride {

class RunState;

// `game --level W-I`, `game --bonus` and `game --event ID`: the first press of the menu's play
// button starts that run instead of an endless one (under autoplay the
// button presses itself). Under autoplay the session ends once the run has
// brought the menu back, after one "[direct] ..." line that sums the run up.
struct DirectRun {
  std::string level;
  bool bonus = false;
  // A game event's id (see EventRun.h).
  std::string event;

  bool IsRequested() const { return bonus || !level.empty() || !event.empty(); }
};

// Empty when the request can be played, else the one line that says why not
// (no level of that name among the level service's levels, no event of
// that id).
std::string CheckDirectRun(const DirectRun& run, const engine::AssetDatabase& db);

// Hands the run to the play button and watches `runState` for its end.
void InstallDirectRun(const DirectRun& run, RunState* runState);

}  // namespace flipride
