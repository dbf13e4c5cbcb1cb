/*
 * Reaches the save state through Data(), which creates a missing one first, so callers need no
 * check.
 */
#include "services/review/RateUsSavedData.h"

namespace flipride {

RateUsSaveState& RateUsSavedData::Data() {
  if (!State()) CreateNewSaveData();
  return *State();
}

void RateUsSavedData::SetLastRunsRequested(std::int32_t runs) {
  if (Data().lastRunsRequested == runs) return;
  Data().lastRunsRequested = runs;
  Data().SetDirty();
}

}  // namespace flipride
