#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/cards/ICardCollection.h"

namespace ZK::CardSystem {

class CardServiceSettings;
class ICardService;

// The collection classes that a card service's settings may name, by type
// name. Filled when the game registers its types.
class CardCollectionTypes {
 public:
  using Factory = std::function<std::unique_ptr<ICardCollection>()>;

  template <class TCollection>
  static void Register(const std::string& typeName) {
    Factories()[typeName] = [] { return std::make_unique<TCollection>(); };
  }
  // Null for a name that was never registered.
  static std::unique_ptr<ICardCollection> Create(const std::string& typeName);
  static void Unregister(const std::string& typeName) { Factories().erase(typeName); }

 private:
  static std::map<std::string, Factory>& Factories();
};

// The card service's collections by CardType, in registration order. Built
// from the settings' type names: each collection is made, initialised, then
// registered. An unknown name throws InvalidControllerTypeException; a second
// collection of one type throws std::invalid_argument.
class MetaCardCollection {
 public:
  using Entry = std::pair<CardType, ICardCollection*>;

  explicit MetaCardCollection(ICardService& cardService);
  MetaCardCollection(const MetaCardCollection&) = delete;
  MetaCardCollection& operator=(const MetaCardCollection&) = delete;

  CardServiceSettings* Settings() const;
  std::vector<CardType> CardTypes() const;
  std::vector<ICardCollection*> Collections() const;
  bool TryGetValue(CardType type, ICardCollection*& collection) const;

  // (type, collection) pairs in registration order.
  std::vector<Entry>::const_iterator begin() const { return typeToController_.begin(); }
  std::vector<Entry>::const_iterator end() const { return typeToController_.end(); }

 private:
  ICardService& cardService_;
  std::vector<Entry> typeToController_;
  std::vector<std::unique_ptr<ICardCollection>> owned_;
};

}  // namespace ZK::CardSystem
