#include "economy/cards/BaseGameCard.h"

#include <algorithm>
#include <cstdint>

#include "core/util/Port.h"
#include "economy/cards/GameCardSettings.h"
#include "economy/ports/CardPorts.h"

namespace flipride {

std::int32_t GameCardRules::HighestUnlockedWorld() {
  const ICardGameplay* gameplay = Port<ICardGameplay>::Current();
  return gameplay ? gameplay->HighestUnlockedWorld() : 0;
}

const CardSystem::UIRarityData& GameCardRules::RarityLook(CardSystem::CardRarity rarity) {
  static const CardSystem::UIRarityData none;
  const GameCardSettings* settings = GameCardSettings::Instance();
  return settings ? settings->uiCardSettings.GetRarityData(rarity) : none;
}

std::uint32_t GameCardRules::Overflow(std::uint64_t maxCards, std::uint64_t total, std::uint32_t add) {
  // A card already at or beyond its cap (a save upgrade can leave one there)
  // has no room at all.
  if (total >= maxCards) return add;
  const std::uint64_t left = maxCards - total;
  const auto room = static_cast<std::uint32_t>(std::min<std::uint64_t>(left, UINT32_MAX));
  return add < room ? 0 : add - room;
}

}  // namespace flipride
