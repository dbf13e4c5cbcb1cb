#pragma once

#include <optional>
#include <string>

#include "core/values/CardRarity.h"
#include "core/values/CardType.h"
#include "core/values/CurrencyType.h"
#include "engine/localization/LocalizedString.h"

namespace flipride {

// The terms that name card types, currencies and rarities, so every screen
// names them alike.
struct LocalizedCardType {
  // "CardType/Vehicle" and the other cosmetic kinds; empty for any other
  // type (boosters and currencies included).
  static engine::LocalizedString LocalizeSingular(CardType type);
  static engine::LocalizedString LocalizePlural(CardType type);
};

struct LocalizedCurrencyType {
  static constexpr const char* kLogCategory = "LocalizedCurrencyType";
  // "UI/Currency/Soft" and "UI/Currency/Hard"; any other currency logs an
  // error and gives an empty term.
  static engine::LocalizedString Localize(CurrencyType type);
};

struct LocalizedRarity {
  // The rarity's name translated at once (right-to-left fixed, parameters
  // not applied): what the localisation answers, none for a missing term;
  // none without a log for Any and values outside the table.
  static std::optional<std::string> Localize(CardRarity rarity);
  // The term of a rarity, empty for Any and values outside the table.
  static std::string Term(CardRarity rarity);
};

}  // namespace flipride
