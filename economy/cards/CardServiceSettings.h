#pragma once

#include <string>
#include <vector>

#include "economy/cards/CardDatabase.h"
#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"

namespace ZK::CardSystem {

// The card service's configuration: the database of every card asset and
// the collection classes to create, by type name in creation order.
class CardServiceSettings : public engine::Asset {
 public:
  // The card that receives the surplus duplicates of a lootbox opening.
  CardID excessDuplicatesCard = CardID::Currency_Hard;
  engine::Ref<CardDatabase> cardDatabase;
  std::vector<std::string> controllerTypes;

  template <class V>
  void Fields(V& v) {
    v("excessDuplicatesCard", excessDuplicatesCard);
    v("cardDatabase", cardDatabase);
    v("controllerTypes", controllerTypes);
  }
};

}  // namespace ZK::CardSystem
