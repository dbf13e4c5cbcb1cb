/*
 * Reads the key list from the card database, and gives an empty list while no database instance
 * exists.
 */
#include "economy/cards/UniqueCardID.h"

#include "economy/cards/CardDatabase.h"

namespace ZK::CardSystem {

std::vector<std::string> UniqueCardID::AllKeys() const {
  const CardDatabase* database = CardDatabase::Instance();
  return database ? database->UniqueNames() : std::vector<std::string>{};
}

}  // namespace ZK::CardSystem
