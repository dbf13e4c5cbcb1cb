/*
 * Keeps the list of seen announcement ids and notes, as its record is loaded, whether a saved game
 * already existed.
 */
#include "services/announcements/AnnouncementSaveHandler.h"

#include <algorithm>

#include "core/lifecycle/Core.h"

namespace flipride {

void AnnouncementSaveHandler::LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) {
  const ZK::Core* core = ZK::Core::Instance();
  hadSaveDataAtStart_ = core && core->save.secure.HasSaveData();
  AssetSaveHandler<AnnouncementSaveData>::LoadSaveDataWrapper(loaded);
}

AnnouncementSaveData& AnnouncementSaveHandler::Data() {
  // Even a lookup through HaveSeenAnnouncement comes here, so asking before any load creates a
  // fresh state rather than dereferencing an empty one.
  if (!State()) CreateNewSaveData();
  return *State();
}

void AnnouncementSaveHandler::AddSeenAnnouncement(const std::string& id) {
  if (id.empty() || HaveSeenAnnouncement(id)) return;
  Data().seenAnnouncements.push_back(id);
  Data().SetDirty();
}

bool AnnouncementSaveHandler::HaveSeenAnnouncement(const std::string& id) {
  const auto& seen = Data().seenAnnouncements;
  return std::find(seen.begin(), seen.end(), id) != seen.end();
}

}  // namespace flipride
