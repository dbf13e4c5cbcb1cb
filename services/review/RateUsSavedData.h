#pragma once

#include <cstdint>
#include <string>

#include "core/save/AssetSaveHandler.h"
#include "core/save/MarmoSaveData.h"

namespace flipride {

// The total run count when the review was last requested; 0 for a new save.
class RateUsSaveState : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "RateUsSaveState";
  std::int32_t lastRunsRequested = 0;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("lastRunsRequested", lastRunsRequested);
  }
};

class RateUsSavedData : public ZK::SaveSystem::AssetSaveHandler<RateUsSaveState> {
 public:
  static constexpr const char* KEY = "RateUsSave";
  static constexpr std::int32_t VERSION = 1;

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<RateUsSaveState>::Fields(v);
  }

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }

  std::int32_t LastRunsRequested() { return Data().lastRunsRequested; }
  // Stores and marks dirty only a changed value.
  void SetLastRunsRequested(std::int32_t runs);
  RateUsSaveState& Data();
};

}  // namespace flipride
