#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/save/AssetSaveHandler.h"
#include "core/save/MarmoSaveData.h"
#include "core/save/SerializableDictionary.h"
#include "core/time/DateTime.h"
#include "services/crosspromo/CrossPromoData.h"

namespace flipride {

// The answers to the promotions, saved under "CrossPromo". Ids are kept as
// their numbers.
class CrossPromoSaveData : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "CrossPromoSaveData";
  std::vector<std::int32_t> dontAskAnymoreIds;
  // Trusted local time before which a declined promotion is not shown.
  ZK::Serialization::SerializableDictionary<std::int32_t, ZK::DateTime> nextShowTime;
  // Drawn once when the state is made, kept for the life of the save.
  float rollChance = 0.0f;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("dontAskAnymoreIds", dontAskAnymoreIds);
    v("nextShowTime", nextShowTime);
    v("rollChance", rollChance);
  }
};

class CrossPromoState : public ZK::SaveSystem::AssetSaveHandler<CrossPromoSaveData> {
 public:
  static constexpr const char* KEY = "CrossPromo";
  static constexpr std::int32_t VERSION = 1;

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<CrossPromoSaveData>::Fields(v);
  }

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }
  // The fresh state's roll is written at the next save, so it is drawn once
  // per save rather than once per start.
  void CreateNewSaveData() override;

  bool IsCrossPromoValidToShowAgain(CrossPromoId id);
  bool UserDoesNotWantToSeeItAnymore(CrossPromoId id);
  bool HaveShownCrossPromo(CrossPromoId id);
  void HandleCrossPromoResponse(const ICrossPromoDataRO& data, CrossPromoResponse response);
  float RollChance() { return Data().rollChance; }

  // A fresh state when none is loaded yet.
  CrossPromoSaveData& Data();
};

}  // namespace flipride
