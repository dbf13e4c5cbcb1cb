#include "progression/rank/StandInRunRewardClaim.h"

#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "progression/rank/StandInRankMenu.h"

namespace flipride {

// At the menu's first frame already, before anything the menu starts acts
// on the save.
void StandInRunRewardClaim::Start() { TryClaim(); }

void StandInRunRewardClaim::Update() { TryClaim(); }

void StandInRunRewardClaim::TryClaim() {
  if (!runState || runState->IsInRun() || !runState->RunEarnings().HasUnclaimedRewards()) return;
  if (!StandInRankMenu().MenuExists()) return;
  const auto* tag = dynamic_cast<const IRunPlacement*>(runState->placement.Get());
  runState->RunEarnings().Claim(tag ? tag->PlacementTag() : std::string());
}

}  // namespace flipride
