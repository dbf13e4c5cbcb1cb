#pragma once

#include <cstdint>
#include <string>

#include "economy/cards/BaseCard.h"
#include "economy/cards/BaseGameCardAsset.h"
#include "economy/cards/IGameCard.h"

namespace flipride {

// The rules every game card shares, outside the templates.
struct GameCardRules {
  // The 0-based highest unlocked world as gameplay reports it; 0 while no
  // gameplay is connected.
  static std::int32_t HighestUnlockedWorld();
  // The look of a rarity from the published card settings.
  static const CardSystem::UIRarityData& RarityLook(CardSystem::CardRarity rarity);
  // What of `add` does not fit into the room left below `maxCards`.
  static std::uint32_t Overflow(std::uint64_t maxCards, std::uint64_t total, std::uint32_t add);
};

// The game's card: world locks, reward eligibility by the asset's flag, and
// the copy cap of MaxCards. TAsset is a BaseGameCardAsset.
template <class TAsset, class TSaveData, class TCard>
class BaseGameCard : public CardSystem::BaseCard<TAsset, TSaveData, TCard>, public IGameCard {
 public:
  // Owned cards of a world beyond the highest unlocked one stay locked.
  bool IsLocked() const override { return !this->HasSaveData() || IsLockedInWorld(); }
  bool IsHidden() const override { return this->Asset()->hiddenByDefault && this->Total() == 0; }
  // Ownership and the cap do not matter.
  bool IsAllowedAsReward() const override { return this->Asset()->canDropRandomly; }
  std::uint32_t CalculateOverflow(std::uint32_t add) const override {
    return GameCardRules::Overflow(this->MaxCards(), this->Total(), add);
  }

  const BaseGameCardAsset* GameAsset() const override { return this->Asset(); }
  const CardSystem::UIRarityData& UIRarityData() const override { return GameCardRules::RarityLook(this->Rarity()); }
  std::uint64_t UICurrentCards() const override { return this->Total(); }
  std::uint64_t UIMaxCards() const override { return this->MaxCards(); }
  // No level.
  virtual std::int32_t UILevel() const { return -1; }
  std::string GetImage(int /*rank*/) const override { return this->Asset()->image; }
  std::string GetImage(CardSystem::CardRarity /*rarity*/) const override { return this->Asset()->image; }
  std::int32_t UnlocksInWorldID() const override { return this->Asset()->world - 1; }
  bool IsLockedInWorld() const override { return GameCardRules::HighestUnlockedWorld() < UnlocksInWorldID(); }
};

}  // namespace flipride
