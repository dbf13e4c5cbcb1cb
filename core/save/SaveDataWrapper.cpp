/*
 * Builds a handler's entry for a save and, on a load, chooses between handing over an entry and
 * creating fresh state.
 */
#include "core/save/SaveDataWrapper.h"

#include "core/save/ISaveDataHandler.h"

namespace ZK::SaveSystem {

bool IsBlankText(const std::string& text) {
  for (const char c : text) {
    // The range from '\t' to '\r' is codes 9 to 13, which takes in line feed as well.
    if (c != ' ' && (c < '\t' || c > '\r')) return false;
  }
  return true;
}

SaveDataWrapper::SaveDataWrapper(ISaveDataHandler& handler, bool resetDirty)
    : data(handler.GetSaveData()), version(handler.SaveDataVersion()) {
  // Comes after GetSaveData, so a handler that throws there stays dirty.
  if (resetDirty) handler.SetIsDirtySaveData(false);
}

bool SaveDataWrapper::HasNoData() const { return !data || IsBlankText(*data); }

std::optional<SaveDataWrapper> SaveDataExtensions::GetSaveDataWrapper(ISaveDataHandler& handler) {
  if (!handler.IsDirtySaveData()) return std::nullopt;
  return SaveDataWrapper(handler, false);
}

void SaveDataExtensions::CreateOrLoadSaveData(ISaveDataHandler& handler, const std::optional<SaveDataWrapper>& loaded) {
  // Only an absent wrapper means new state; one with blank data still goes to the handler.
  if (loaded) {
    handler.LoadSaveDataWrapper(loaded);
  } else {
    handler.CreateNewSaveData();
  }
}

}  // namespace ZK::SaveSystem
