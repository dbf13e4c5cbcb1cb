#include "progression/tracks/RVRewardTrackSaveHandler.h"

#include "core/time/TimeChecking.h"

namespace flipride {

void RVRewardTrackSaveHandler::CreateNewSaveData() {
  AssetSaveHandler<RVRewardTrackSaveData>::CreateNewSaveData();
  State()->lastDayShown = ZK::TimeChecking::Now().Date();
}

ZK::DateTime RVRewardTrackSaveHandler::LastDayShown() {
  if (!State()) CreateNewSaveData();
  return State()->lastDayShown;
}

void RVRewardTrackSaveHandler::SetLastDayShown(ZK::DateTime day) {
  if (!State()) CreateNewSaveData();
  if (State()->lastDayShown == day) return;
  State()->lastDayShown = day;
  SetDirty();
}

}  // namespace flipride
