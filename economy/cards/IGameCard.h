#pragma once

#include <cstdint>
#include <string>

#include "economy/cards/CardRarity.h"

namespace flipride {

class BaseGameCardAsset;

// What the game's screens read of every card.
class IGameCard {
 public:
  virtual ~IGameCard() = default;

  virtual const BaseGameCardAsset* GameAsset() const = 0;
  virtual const ZK::CardSystem::UIRarityData& UIRarityData() const = 0;
  virtual std::string GetImage(ZK::CardSystem::CardRarity rarity) const = 0;
  virtual std::string GetImage(int rank) const = 0;
  // 0-based.
  virtual std::int32_t UnlocksInWorldID() const = 0;
  virtual std::uint64_t UICurrentCards() const = 0;
  virtual std::uint64_t UIMaxCards() const = 0;
  // The card's world is beyond the highest unlocked world.
  virtual bool IsLockedInWorld() const = 0;
};

}  // namespace flipride
