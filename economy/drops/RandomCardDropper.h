#pragma once

#include <vector>

#include "economy/drops/BaseDropper.h"

namespace ZK::LootBoxing {

// Picks one random card of the allowed kinds for the card rewards: an owned
// one (shouldUnlockSave false) or one not owned yet (true). A card
// qualifies when it may be a reward, is not maxed out, is not a limited card
// without save data, is a game card not locked in the reached world, and is
// not waiting to be unlocked by the rank track.
class RandomCardDropper : public BaseDropper {
 public:
  bool shouldUnlockSave = true;

  template <class V>
  void Fields(V& v) {
    BaseDropper::Fields(v);
    v("shouldUnlockSave", shouldUnlockSave);
  }

  // The card ids that the rank track's "Unlock Card" and "Card" steps will
  // give; the rank track fills it when it is set up.
  static std::vector<CardSystem::CardID>& CardsToBeUnlocked() {
    static std::vector<CardSystem::CardID> ids;
    return ids;
  }

  bool HasEditorModeSupport() const override { return false; }
  std::vector<CardSystem::ICard*> CardSelector(CardSystem::ICardCollection& collection, const DropSlot& slot) override;
  // One random qualifying card, drawn from the lootbox service's random
  // source (the engine's without a service); Invalid when none qualifies.
  CardSystem::CardID GetDrop(bool unlockSave, const std::vector<CardSystem::CardType>& types);

 private:
  bool Qualifies(const CardSystem::ICard& card) const;
};

}  // namespace ZK::LootBoxing
