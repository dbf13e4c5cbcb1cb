#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/save/AssetSaveHandler.h"
#include "core/save/MarmoSaveData.h"

namespace flipride {

// The announcements already shown or skipped, saved under "Announcement".
class AnnouncementSaveData : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "AnnouncementSaveData";
  std::vector<std::string> seenAnnouncements;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("seenAnnouncements", seenAnnouncements);
  }
};

class AnnouncementSaveHandler : public ZK::SaveSystem::AssetSaveHandler<AnnouncementSaveData> {
 public:
  static constexpr const char* KEY = "Announcement";
  static constexpr std::int32_t VERSION = 1;

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<AnnouncementSaveData>::Fields(v);
  }

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }

  // Notes whether the store held a saved game when the core loaded it,
  // before anything of this start was saved.
  void LoadSaveDataWrapper(const std::optional<ZK::SaveSystem::SaveDataWrapper>& loaded) override;
  // The player had a saved game before this start (an existing user).
  bool HadSaveDataAtStart() const { return hadSaveDataAtStart_; }
  void SetHadSaveDataAtStart(bool had) { hadSaveDataAtStart_ = had; }
  // The stored record could not be read at the last load: which gifts were
  // claimed is not known.
  bool LostSeenAnnouncements() const { return LastLoadError().has_value(); }

  // An empty id is never stored; the same id is stored once.
  void AddSeenAnnouncement(const std::string& id);
  bool HaveSeenAnnouncement(const std::string& id);
  // A fresh state when none is loaded yet.
  AnnouncementSaveData& Data();

 private:
  bool hadSaveDataAtStart_ = false;
};

}  // namespace flipride
