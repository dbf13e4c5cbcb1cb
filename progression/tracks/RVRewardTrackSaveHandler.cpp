#include "progression/tracks/RVRewardTrackSaveHandler.h"

#include "core/save/SavedValueCheck.h"
#include "core/time/TimeChecking.h"

namespace flipride {

void RVRewardTrackSaveHandler::CreateNewSaveData() {
  AssetSaveHandler<RVRewardTrackSaveData>::CreateNewSaveData();
  State()->lastDayShown = ZK::TimeChecking::Now().Date();
  // The day must reach the save at once: otherwise every start would begin
  // on a fresh today and the track would never start over.
  SetDirty();
}

// A stored day after today (a damaged save, a clock set back) would hold the
// track's day until then, and the calendar's last day has no next day: the
// day counts as today instead.
ZK::DateTime RVRewardTrackSaveHandler::LastDayShown() {
  if (!State()) CreateNewSaveData();
  if (ZK::SaveSystem::SavedValueCheck::Clamp(KEY, "lastDayShown", State()->lastDayShown, ZK::DateTime::MinValue,
                                             ZK::TimeChecking::Now().Date()))
    SetDirty();
  return State()->lastDayShown;
}

void RVRewardTrackSaveHandler::SetLastDayShown(ZK::DateTime day) {
  if (!State()) CreateNewSaveData();
  if (State()->lastDayShown == day) return;
  State()->lastDayShown = day;
  SetDirty();
}

}  // namespace flipride
