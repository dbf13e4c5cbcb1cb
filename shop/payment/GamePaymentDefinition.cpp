/*
 * Builds an item's buy text from its payment option, leaving options without a text here to the
 * base class.
 */
#include "shop/payment/GamePaymentDefinition.h"

#include "economy/currency/GameCurrencyService.h"
#include "engine/localization/Localization.h"

namespace flipride {

namespace {

constexpr const char* kFreeTerm = "Monetization/Free";

// Without a translation the term itself is shown.
std::string FreeText() { return engine::Localization::Translate(kFreeTerm).value_or(kFreeTerm); }

// The price with the currency's icon; a currency without an icon (tickets)
// is named instead.
std::string PriceText(std::int32_t amount, CurrencyType currency) {
  // An amount of 250 in Soft gives "250" directly followed by the sprite text; other currencies
  // give the number, a space and the enum's name.
  if (currency == CurrencyType::Soft || currency == CurrencyType::Hard) {
    return std::to_string(amount) + GameCurrencyService::GetCurrencySpriteText(currency);
  }
  return std::to_string(amount) + " " + std::string(engine::EnumToName(currency));
}

}  // namespace

std::string GamePaymentDefinition::BuyString() const {
  switch (pay) {
    case PaymentOption::Free:
      return FreeText();
    case PaymentOption::RewardedVideo:
      return "<sprite index=0>" + FreeText();
    case PaymentOption::Currency:
      return PriceText(amount, DataAsCurrency());
    default:
      return PaymentDefinition::BuyString();
  }
}

}  // namespace flipride
