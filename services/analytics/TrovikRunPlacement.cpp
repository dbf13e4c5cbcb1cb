/*
 * Looks the mode up through the run state on every call and caches nothing; a null state is
 * treated like a missing mode.
 */
#include "services/analytics/TrovikRunPlacement.h"

#include "gameplay/modes/BaseMode.h"
#include "gameplay/run/RunState.h"

namespace flipride {

std::string TrovikRunPlacement::PlacementTag() const {
  const RunState* state = runState.Get();
  const std::shared_ptr<BaseMode> mode = state ? state->Mode() : nullptr;
  return "Run_" + (mode ? mode->UniqueName() : std::string("None"));
}

}  // namespace flipride
