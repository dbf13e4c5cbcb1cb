#include "shop/payment/CardPaymentDefinition.h"

#include "core/values/CardRarity.h"
#include "economy/cards/BaseGameCard.h"
#include "economy/cards/CardIDRewardData.h"
#include "presentation/effects/LocalizedTerms.h"

namespace flipride {

std::string CardPaymentDefinition::GetExtraData() const { return CardSystem::CardIDRewardData::GetData(id); }

engine::Color CardPaymentDefinition::RarityTextColor() const { return GameCardRules::RarityLook(rarity).main; }

std::string CardPaymentDefinition::RarityText() const {
  // The card system's rarity and the shared one carry the same values.
  if (useRarityText) return LocalizedRarity::Localize(rarity).value_or(std::string());
  return customRarityText.ToString();
}

}  // namespace flipride
