#pragma once

#include <cstdint>
#include <vector>

#include "economy/cards/ICardCollection.h"

namespace flipride {

class ICosmeticCardCollection;

// The five cosmetic collections that are registered, in the order the
// queries over them run: vehicle, colour, trail, landing, death.
struct CosmeticCollections {
  static std::vector<ICosmeticCardCollection*> Ranked();
  static std::vector<CardSystem::ICardCollection*> Cards();
  // The ranks unlocked over all of them.
  static std::int32_t RanksUnlockedGlobal();
  static std::int32_t RanksAvailableInWorld(std::int32_t worldID);
  static std::int32_t RanksUnlockedInWorld(std::int32_t worldID);
};

}  // namespace flipride
