#include "progression/RegisterProgressionTypes.h"

#include "engine/asset/TypeRegistration.h"
#include "gameplay/run/RunState.h"
#include "progression/dailylootbox/DailyLootboxManager.h"
#include "progression/dailylootbox/DailyLootboxSaveState.h"
#include "progression/rank/PlayerRankManager.h"
#include "progression/rank/PlayerRankSavedData.h"
#include "progression/rank/PlayerRankSettings.h"
#include "progression/rank/StandInRunRewardClaim.h"
#include "progression/tracks/RVRewardTrack.h"
#include "progression/tracks/RankTrack.h"
#include "progression/upgrade/SaveUpgradeManager.h"

namespace flipride {

// Rank, challenges, achievements and events register their assets and components here.
void RegisterProgressionTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<PlayerRankSettings>("PlayerRankSettings");
  types.RegisterAsset<PrestigeSettings>("PrestigeSettings");
  types.RegisterAsset<PlayerRankSavedData>("PlayerRankSavedData");
  types.RegisterComponent<PlayerRankManager>("PlayerRankManager");
  types.RegisterComponent<StandInRunRewardClaim>("StandInRunRewardClaim");
  types.RegisterAsset<RankTrack>("RankTrack");
  types.RegisterAsset<RVRewardTrack>("RVRewardTrack");
  types.RegisterAsset<RVRewardTrackSaveHandler>("RVRewardTrackSaveHandler");
  types.RegisterComponent<SaveUpgradeManager>("SaveUpgradeManager");
  types.RegisterAsset<DailyLootboxSaveHandler>("DailyLootboxSaveHandler");
  types.RegisterComponent<DailyLootboxManager>("DailyLootboxManager");
}

}  // namespace flipride
