#pragma once

#include <functional>

namespace flipride {

class RunState;
struct EndlessReviveSettings;

// The revive offer of endless runs: after a defeat the run is offered a
// revive when it qualifies; the revive popup's single answer then either
// ends the run (`die`) or resumes it at the current chunk (`revive`).
class EndlessModeRevive {
 public:
  static constexpr const char* CATEGORY = "revive";

  // True when an offer was made: `revivePrompted` was raised and exactly one
  // of `die` or `revive` follows the first `reviveAnswered`. False when the
  // run is to end at once (a cancelled run, or no qualification).
  static bool ResumeWithRevive(RunState& runState, const EndlessReviveSettings& revival, std::function<void()> die,
                               std::function<void()> revive);
};

}  // namespace flipride
