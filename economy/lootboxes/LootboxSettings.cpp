#include "economy/lootboxes/LootboxSettings.h"

#include <exception>

#include "core/log/DevLog.h"
#include "economy/cards/CardIDMath.h"
#include "economy/cards/ICard.h"
#include "economy/lootboxes/Lootbox.h"
#include "economy/lootboxes/LootboxResult.h"

namespace ZK::LootBoxing {

std::int32_t LootboxSettings::CalculateReRollPrice(const LootboxDefinition& box, bool includePremium) const {
  std::int32_t slots = box.SlotRollsBasic();
  if (includePremium) slots += box.SlotRollsPremium();
  return slots * rerollCostPerSlotRoll;
}

void LootboxSettings::ReplaceBadResult(DropResult& result) const {
  // The id is set before the lookup, so when GetCard throws, the result has the new id with its
  // old count.
  result.id = removedCards.replaceRemovedCardsWith;
  try {
    result.count = CardSystem::CardIDMath::GetCard(result.id).GetDropAmount();
  } catch (const std::exception& e) {
    DevLog::LogError("Lootboxes", "The replacement of removed cards is no card of the game: {0}", e.what());
  }
}

const RarityDropRate& LootboxSettings::GetDroptable(std::int32_t countType, std::int32_t countTotal) const {
  // Either condition is enough: with both limits at 5, a type claimed twice still uses the early
  // table after 40 claims in total.
  const bool early =
      (earlyCount > 0 && countTotal < earlyCount) || (earlyCountPerType > 0 && countType < earlyCountPerType);
  return early ? earlyDropTable : defaultDropTable;
}

}  // namespace ZK::LootBoxing
