#pragma once

#include <cstdint>

#include "core/collections/BaseUniqueAsset.h"
#include "economy/cards/CardID.h"
#include "economy/cards/CardRarity.h"
#include "economy/cards/CardType.h"
#include "economy/cards/UniqueCardID.h"

namespace ZK::CardSystem {

// The configuration of one card: its id and base rarity. The card's kind is
// the asset's class.
class BaseCardAsset : public BaseUniqueAsset<UniqueCardID> {
 public:
  CardID id = CardID::Invalid;
  CardRarity rarity = CardRarity::Common;

  template <class V>
  void Fields(V& v) {
    BaseUniqueAsset::Fields(v);
    v("id", id);
    v("rarity", rarity);
  }

  CardID ID() const { return id; }
  CardRarity Rarity() const { return rarity; }

  UniqueCardID UniqueID() const override { return UniqueCardID(id); }
  virtual CardType Type() const = 0;
  // How many copies one drop of this card gives.
  virtual std::uint32_t GetDropAmount() const { return 1; }
};

}  // namespace ZK::CardSystem
