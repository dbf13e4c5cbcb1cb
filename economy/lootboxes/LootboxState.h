#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/save/MarmoSaveData.h"
#include "economy/lootboxes/LootboxResult.h"

namespace ZK::LootBoxing {

class Lootbox;
class LootboxSettings;

// The saved lootboxes, under "Lootboxes": the claim counters, the inbox
// (oldest first), the entries set aside as broken, and the pending result.
// XML: <LootboxState><boxesOpened>..</boxesOpened><inbox>
// <LootboxRewardMetaData box=".." type=".." origin=".." />..</inbox>
// [<broken>..</broken>] [<openingResult rolls="..">..</openingResult>]
// </LootboxState>.
class LootboxState : public SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "LootboxState";

  LootboxCounter boxesOpened;
  std::vector<LootboxRewardMetaData> inbox;
  std::optional<std::vector<LootboxRewardMetaData>> broken;
  std::optional<LootBoxResult> openingResult;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("boxesOpened", boxesOpened);
    v("inbox", inbox);
    v("broken", broken);
    v("openingResult", openingResult);
  }

  bool HasLootboxToOpen() const { return !inbox.empty(); }
  // Stores the handler, then validates a pending result against the cards
  // of the game (when the live service has settings).
  void Initialize(SaveSystem::ISaveDataHandler* handler) override;

  // A new entry at the end of the inbox.
  const LootboxRewardMetaData& AddToQueue(const Lootbox& box, const std::string& placement);
  // Moves every inbox entry of the name into `broken`; reports them.
  void RemoveInvalidNameFromQueue(const std::string& name);
  void RemoveCorruptedBoxFromQueue(const Lootbox* box);

 private:
  std::int32_t SetAside(const std::string& name);
};

}  // namespace ZK::LootBoxing
