/*
 * Wraps the daily bonus save state; the setters change it through Data and then mark it dirty.
 */
#include "gameplay/modes/BonusModeSaveDataHandler.h"

#include <memory>

#include "core/lifecycle/Core.h"
#include "core/time/TimeChecking.h"

namespace flipride {

BonusModeSaveData& BonusModeSaveDataHandler::Data() {
  // Created on first access, so callers get a valid reference even before anything was loaded.
  if (!State()) CreateNewSaveData();
  return *State();
}

void BonusModeSaveDataHandler::SetIsUnlocked(bool unlocked) {
  Data().isUnlocked = unlocked;
  SetDirty();
}

void BonusModeSaveDataHandler::SetBonusClaimed() {
  const ZK::Core* core = ZK::Core::Instance();
  // Without a core the time check's UTC clock stands in.
  SetLastClaimed(core ? core->CurrentTimeUtc() : ZK::TimeChecking::Utc());
}

void BonusModeSaveDataHandler::ResetBonusClaimed() { SetLastClaimed(ZK::DateTime::MinValue); }

void BonusModeSaveDataHandler::SetLastClaimed(ZK::DateTime when) {
  Data().lastBonusClaimed = when;
  SetDirty();
}

}  // namespace flipride
