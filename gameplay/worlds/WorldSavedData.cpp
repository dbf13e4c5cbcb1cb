/*
 * Gives the worlds' save state its guarded access: the setters fetch the state through Data,
 * compare, and call SetDirty only after a real change.
 */
#include "gameplay/worlds/WorldSavedData.h"

namespace flipride {

WorldSaveState& WorldSavedData::Data() {
  // CreateNewSaveData must leave a state behind, because the next line dereferences State()
  // without another check.
  if (!State()) CreateNewSaveData();
  return *State();
}

void WorldSavedData::SetSelectedWorld(std::int32_t world) {
  WorldSaveState& data = Data();
  if (data.lastSelectedWorld == world) return;
  data.lastSelectedWorld = world;
  SetDirty();
}

void WorldSavedData::SetHighestUnlockedWorld(std::int32_t world) {
  WorldSaveState& data = Data();
  // Only equality is tested, so a lower world number is stored too; keeping the maximum is up to
  // the caller.
  if (data.highestUnlockedWorld == world) return;
  data.highestUnlockedWorld = world;
  SetDirty();
}

void WorldSavedData::SetHighestWorldSelected(std::int32_t world) {
  WorldSaveState& data = Data();
  if (data.highestWorldSelected == world) return;
  data.highestWorldSelected = world;
  SetDirty();
}

}  // namespace flipride
