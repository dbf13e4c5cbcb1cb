#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

// How rare a card is; grades drops, prices and colours. Kept in core beside
// CardType, as the presentation's term tables name rarities too.
enum class CardRarity : std::int32_t {
  Common = 0,
  Rare = 1,
  Epic = 2,
  Legendary = 3,
  Special = 4,
  Any = 5,
};
ENGINE_ENUM_NAMES(CardRarity, Common, Rare, Epic, Legendary, Special, Any)

}  // namespace flipride
