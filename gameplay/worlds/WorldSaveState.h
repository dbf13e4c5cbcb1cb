#pragma once

#include <cstdint>
#include <vector>

#include "core/save/MarmoSaveData.h"

namespace flipride {

// The player's worlds, saved under "WorldData".
class WorldSaveState : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "WorldSaveState";

  std::int32_t lastSelectedWorld = 0;
  std::int32_t highestUnlockedWorld = 0;
  std::int32_t highestWorldSelected = 0;
  // Per world index, the last progress percentage reported; -1 = none yet.
  std::vector<std::int32_t> lastSentProgression;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("lastSelectedWorld", lastSelectedWorld);
    v("highestUnlockedWorld", highestUnlockedWorld);
    v("highestWorldSelected", highestWorldSelected);
    v("lastSentProgression", lastSentProgression);
  }
};

}  // namespace flipride
