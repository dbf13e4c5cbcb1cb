#include "progression/rank/StandInRunRewardClaim.h"

#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "progression/rank/StandInRankMenu.h"

namespace flipride {

void StandInRunRewardClaim::Update() {
  if (!runState || runState->IsInRun() || !runState->RunEarnings().HasUnclaimedRewards()) return;
  if (!StandInRankMenu().MenuExists()) return;
  const auto* tag = dynamic_cast<const IRunPlacement*>(runState->placement.Get());
  runState->RunEarnings().Claim(tag ? tag->PlacementTag() : std::string());
}

}  // namespace flipride
