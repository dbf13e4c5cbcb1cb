#pragma once

#include <string>
#include <vector>

namespace flipride {

// Equipping cosmetic cards from the command line: each card is given (owned
// with no copies when it is not owned yet) and equipped through the card
// service once the core is initialised, as the collection screen would.
class CardEquip {
 public:
  // Empty when `name` names a cosmetic card (vehicle, colour, trail, death
  // or landing), else what is wrong with it.
  static std::string CheckCardName(const std::string& name);
  // Equips the cards when the core is initialised (at once when it is).
  static void EquipOnStart(std::vector<std::string> names);
};

}  // namespace flipride
