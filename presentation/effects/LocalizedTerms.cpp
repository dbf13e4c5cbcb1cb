/*
 * Maps card types, currencies and rarities to localisation terms. Card types share one table,
 * while currencies and rarities use a switch. Card types and currencies come back as a
 * LocalizedString, whereas a rarity is translated on the spot. A value without an entry gives an
 * empty result, and of the three only the currency lookup logs it.
 */
#include "presentation/effects/LocalizedTerms.h"

#include "core/log/DevLog.h"
#include "engine/localization/Localization.h"

namespace flipride {

namespace {

struct CardTypeTerms {
  CardType type;
  const char* singular;
  const char* plural;
};

constexpr CardTypeTerms kCardTypeTerms[] = {
    {CardType::Vehicle, "CardType/Vehicle", "CardType/Vehicles"},
    {CardType::VehicleColor, "CardType/Color", "CardType/Colors"},
    {CardType::VehicleTrail, "CardType/Trail", "CardType/Trails"},
    {CardType::VehicleDeath, "CardType/Death", "CardType/Deaths"},
    {CardType::VehicleLanding, "CardType/Landing", "CardType/Landings"},
};

// The result points into the static table, so it stays valid; a type without a row gives null,
// which both callers turn into an empty string.
const CardTypeTerms* FindCardType(CardType type) {
  for (const CardTypeTerms& t : kCardTypeTerms) {
    if (t.type == type) return &t;
  }
  return nullptr;
}

}  // namespace

engine::LocalizedString LocalizedCardType::LocalizeSingular(CardType type) {
  const CardTypeTerms* t = FindCardType(type);
  return t ? engine::LocalizedString(t->singular) : engine::LocalizedString();
}

engine::LocalizedString LocalizedCardType::LocalizePlural(CardType type) {
  const CardTypeTerms* t = FindCardType(type);
  return t ? engine::LocalizedString(t->plural) : engine::LocalizedString();
}

engine::LocalizedString LocalizedCurrencyType::Localize(CurrencyType type) {
  switch (type) {
    case CurrencyType::Soft:
      return engine::LocalizedString("UI/Currency/Soft");
    case CurrencyType::Hard:
      return engine::LocalizedString("UI/Currency/Hard");
    default:
      break;
  }
  // An empty name makes the message fall back to the enum's number, so the log still tells which
  // value came in.
  const std::string_view name = engine::EnumToName(type);
  ZK::DevLog::LogError(kLogCategory, "Localization for currency type " +
                                         (name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name)) +
                                         " has not been implemented.");
  return {};
}

std::string LocalizedRarity::Term(CardRarity rarity) {
  switch (rarity) {
    case CardRarity::Common:
      return "Rarity/Common";
    case CardRarity::Rare:
      return "Rarity/Rare";
    case CardRarity::Epic:
      return "Rarity/Epic";
    case CardRarity::Legendary:
      return "Rarity/Legendary";
    case CardRarity::Special:
      return "Rarity/Special";
    default:
      return {};
  }
}

std::optional<std::string> LocalizedRarity::Localize(CardRarity rarity) {
  const std::string term = Term(rarity);
  if (term.empty()) return std::nullopt;
  const std::optional<std::string> text = engine::Localization::Translate(term);
  // A missing translation returns here, so the right-to-left fix runs only on real text and an
  // empty optional is not dereferenced.
  if (!text) return text;
  return engine::Localization::FixForRTL(*text);
}

}  // namespace flipride
