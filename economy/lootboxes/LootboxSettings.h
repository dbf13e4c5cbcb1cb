#pragma once

#include <cstdint>
#include <vector>

#include "economy/cards/CardID.h"
#include "economy/cards/CardRarity.h"
#include "economy/drops/DropTables.h"
#include "engine/asset/Asset.h"

namespace ZK::LootBoxing {

class LootboxDefinition;
struct DropResult;

struct RarityBased {
  CardSystem::CardRarity rarity = CardSystem::CardRarity::Common;

  template <class V>
  void Fields(V& v) {
    v("rarity", rarity);
  }
};

struct RarityValue : RarityBased {
  std::uint32_t value = 1;

  template <class V>
  void Fields(V& v) {
    RarityBased::Fields(v);
    v("value", value);
  }
};

// Values looked up by rarity. The table is expected to list every rarity it
// is asked for: a missing one throws std::out_of_range.
template <class TValueType>
class RarityTable {
 public:
  std::vector<TValueType> lookup;

  template <class V>
  void Fields(V& v) {
    v("table", lookup);
  }

  const TValueType& Get(CardSystem::CardRarity rarity) const {
    for (const TValueType& entry : lookup) {
      if (entry.rarity == rarity) return entry;
    }
    throw std::out_of_range("Sequence contains no matching element: no entry for rarity " +
                            engine::EnumNameOrNumber(rarity));
  }
};

class RarityValueTable : public RarityTable<RarityValue> {
 public:
  std::uint32_t GetValue(CardSystem::CardRarity rarity) const { return Get(rarity).value; }
};

// The card that stands in, in its own drop amount, for a dropped card that
// is no longer in the game.
struct RemovedCardsResultSwapper {
  CardSystem::CardID replaceRemovedCardsWith = CardSystem::CardID::Currency_Soft;

  template <class V>
  void Fields(V& v) {
    v("replaceRemovedCardsWith", replaceRemovedCardsWith);
  }
};

// The lootbox service's configuration.
class LootboxSettings : public engine::Asset {
 public:
  // Reimburses overflow; the amount per rarity comes from refundRarity.
  CardSystem::CardID refundCurrencyCard = CardSystem::CardID::Currency_Soft;
  RarityValueTable refundRarity;
  RemovedCardsResultSwapper removedCards;
  std::int32_t rerollCostPerSlotRoll = 5;
  // The early table is used while fewer boxes than this were claimed in
  // total, or fewer of the box's type than earlyCountPerType; 0 or less
  // switches the condition off.
  std::int32_t earlyCount = 5;
  std::int32_t earlyCountPerType = 5;
  // Read by no game behaviour (contents are shown in drop order).
  bool sortCards = true;
  // Each kind's results are grouped by card id.
  bool groupDuplicates = true;
  CardTypeDropTable cosmeticsTypeDropTable;
  RarityDropRate earlyDropTable;
  RarityDropRate defaultDropTable;
  // Why a dropper deviated from the desired outcome; release builds write
  // nothing.
  bool debugDrops = false;

  template <class V>
  void Fields(V& v) {
    v("refundCurrencyCard", refundCurrencyCard);
    v("refundRarity", refundRarity);
    v("removedCards", removedCards);
    v("rerollCostPerSlotRoll", rerollCostPerSlotRoll);
    v("earlyCount", earlyCount);
    v("earlyCountPerType", earlyCountPerType);
    v("sortCards", sortCards);
    v("groupDuplicates", groupDuplicates);
    v("cosmeticsTypeDropTable", cosmeticsTypeDropTable);
    v("earlyDropTable", earlyDropTable);
    v("defaultDropTable", defaultDropTable);
    v("debugDrops", debugDrops);
  }

  // (basic slots, plus premium slots when asked) x rerollCostPerSlotRoll.
  std::int32_t CalculateReRollPrice(const LootboxDefinition& box, bool includePremium) const;
  std::uint32_t GetReimbursementAmount(CardSystem::CardRarity rarity) const { return refundRarity.GetValue(rarity); }
  // The removed-card swap: the replacement card with its drop amount.
  void ReplaceBadResult(DropResult& result) const;
  const RarityDropRate& GetDroptable(std::int32_t countType, std::int32_t countTotal) const;
};

}  // namespace ZK::LootBoxing
