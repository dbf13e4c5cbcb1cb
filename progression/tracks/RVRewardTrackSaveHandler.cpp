#include "progression/tracks/RVRewardTrackSaveHandler.h"

#include "core/time/TimeChecking.h"

namespace flipride {

void RVRewardTrackSaveHandler::CreateNewSaveData() {
  AssetSaveHandler<RVRewardTrackSaveData>::CreateNewSaveData();
  State()->lastDayShown = ZK::TimeChecking::Now().Date();
  // The day must reach the save at once: otherwise every start would begin
  // on a fresh today and the track would never start over.
  SetDirty();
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
