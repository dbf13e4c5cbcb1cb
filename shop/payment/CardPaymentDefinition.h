#pragma once

#include <cstdint>
#include <string>

#include "economy/cards/CardID.h"
#include "economy/cards/CardRarity.h"
#include "economy/cards/CardType.h"
#include "engine/localization/LocalizedString.h"
#include "engine/math/Color.h"
#include "shop/payment/GamePaymentDefinition.h"

namespace flipride {

// The payment of an item that grants cards (boosters, daily deals): which
// card, how many copies, and the rarity the item view names and colours.
struct CardPaymentDefinition : GamePaymentDefinition {
  CardSystem::CardID id = CardSystem::CardID::Invalid;
  std::int32_t cardCount = 1;
  CardSystem::CardRarity rarity = CardSystem::CardRarity::Common;
  bool useRarityText = false;
  engine::LocalizedString customRarityText;

  template <class V>
  void Fields(V& v) {
    GamePaymentDefinition::Fields(v);
    v("id", id);
    v("cardCount", cardCount);
    v("rarity", rarity);
    v("useRarityText", useRarityText);
    v("customRarityText", customRarityText);
  }

  // The reward's extra data that names the card: its id in decimal.
  std::string GetExtraData() const;
  // The main colour of `rarity` in the published card widget settings
  // (white while none are published).
  engine::Color RarityTextColor() const;
  // The rarity's localised name when `useRarityText` is set (empty for a
  // rarity without a name), else the custom text.
  std::string RarityText() const;
};

}  // namespace flipride
