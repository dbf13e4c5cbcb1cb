#pragma once

#include <string>
#include <string_view>

#include "economy/cards/CardID.h"

namespace ZK::CardSystem {

// A card id as the extra data of a reward: its number in decimal text. Ids
// outside the enumeration's members round-trip as their numbers.
struct CardIDRewardData {
  static std::string GetData(CardID id);
  // False (and `id` untouched) for anything but a whole 32-bit decimal.
  static bool TryParse(std::string_view text, CardID& id);
};

}  // namespace ZK::CardSystem
