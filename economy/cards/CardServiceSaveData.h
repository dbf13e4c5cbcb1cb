#pragma once

#include <string>

#include "core/save/MarmoSaveData.h"
#include "core/save/SerializableDictionary.h"
#include "economy/cards/CardType.h"

namespace ZK::CardSystem {

// The "Cards" entry: the collection text of each card type that has ever
// written one, keyed by the CardType member name. Entries of types without a
// registered collection are kept as they are.
class CardServiceSaveData : public SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "CardServiceSaveData";

  Serialization::SerializableDictionary<CardType, std::string> collections;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("collections", collections);
  }
};

}  // namespace ZK::CardSystem
