#pragma once

#include <cstdint>
#include <string>

#include "engine/localization/LocalizedString.h"
#include "gameplay/run/ports/ShopPorts.h"

namespace flipride {

// The payment form of the game's own items: localised buy texts with the
// currencies' sprite tags, and a sticker the item views show.
struct GamePaymentDefinition : PaymentDefinition {
  engine::LocalizedString sticker;

  template <class V>
  void Fields(V& v) {
    PaymentDefinition::Fields(v);
    v("sticker", sticker);
  }

  // The sticker's text in the current language (empty without one).
  std::string Sticker() const { return sticker.ToString(); }
  // Free: the term "Monetization/Free"; RewardedVideo: the ad icon's sprite
  // tag then that term; Currency: the amount then the currency's sprite tag;
  // else the base text.
  std::string BuyString() const override;
};

// An option of the currency shop: what it grants.
struct CurrencyBuyOption : GamePaymentDefinition {
  std::uint32_t get = 0;

  template <class V>
  void Fields(V& v) {
    GamePaymentDefinition::Fields(v);
    v("get", get);
  }
};

}  // namespace flipride
