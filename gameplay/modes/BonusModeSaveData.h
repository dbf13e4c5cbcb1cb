#pragma once

#include "core/save/MarmoSaveData.h"
#include "core/time/DateTime.h"

namespace flipride {

// The daily bonus, saved under "BonusModeSaveData".
class BonusModeSaveData : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "BonusModeSaveData";

  bool isUnlocked = false;
  // UTC; the smallest date-time while the bonus was never claimed.
  ZK::DateTime lastBonusClaimed = ZK::DateTime::MinValue;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("isUnlocked", isUnlocked);
    v("lastBonusClaimed", lastBonusClaimed);
  }
};

}  // namespace flipride
