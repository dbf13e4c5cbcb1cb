#pragma once

#include <cstdint>
#include <string>

#include "core/save/AssetSaveHandler.h"
#include "core/time/DateTime.h"
#include "gameplay/modes/BonusModeSaveData.h"

namespace flipride {

// The save handler of the daily bonus (key "BonusModeSaveData", version 2).
// Stored data of an older version is read as it is, without conversion.
// Reads before the save has arrived see a fresh state.
class BonusModeSaveDataHandler : public ZK::SaveSystem::AssetSaveHandler<BonusModeSaveData> {
 public:
  static constexpr const char* KEY = "BonusModeSaveData";
  static constexpr std::int32_t VERSION = 2;

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<BonusModeSaveData>::Fields(v);
  }

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }

  bool IsUnlocked() { return Data().isUnlocked; }
  // Marks the handler dirty.
  void SetIsUnlocked(bool unlocked);
  // Claimed now: the core's current UTC time.
  void SetBonusClaimed();
  // Never claimed.
  void ResetBonusClaimed();
  ZK::DateTime GetLastClaimedTimeUTC() { return Data().lastBonusClaimed; }

 private:
  BonusModeSaveData& Data();
  void SetLastClaimed(ZK::DateTime when);
};

}  // namespace flipride
