#pragma once

#include <cstdint>
#include <string>

#include "core/save/AssetSaveHandler.h"
#include "core/save/MarmoSaveData.h"
#include "core/time/DateTime.h"

namespace flipride {

// The local calendar day (at midnight) that the rewarded-video track's
// contents belong to. The track's progress and claims live with the other
// tracks under "RewardTrack".
class RVRewardTrackSaveData : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "RVRewardTrackSaveData";

  ZK::DateTime lastDayShown;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("lastDayShown", lastDayShown);
  }
};

// Saved under "RVRewardTrack" (version 1). New data starts on today's date
// of the trusted clock and is written with the next save.
class RVRewardTrackSaveHandler : public ZK::SaveSystem::AssetSaveHandler<RVRewardTrackSaveData> {
 public:
  static constexpr const char* KEY = "RVRewardTrack";
  static constexpr std::int32_t VERSION = 1;

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<RVRewardTrackSaveData>::Fields(v);
  }

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }
  void CreateNewSaveData() override;

  ZK::DateTime LastDayShown();
  void SetLastDayShown(ZK::DateTime day);
};

}  // namespace flipride
