/*
 * Builds the card collections that the settings name and looks them up by card type. Type names
 * map to factories in a static registry, which must be filled before a MetaCardCollection is
 * constructed. The constructor runs each factory and keeps the result twice: an owning pointer,
 * and a raw one in the ordered list that lookups scan.
 */
#include "economy/cards/MetaCardCollection.h"

#include <stdexcept>

#include "economy/cards/CardExceptions.h"
#include "economy/cards/CardServiceSettings.h"
#include "economy/cards/ICardService.h"

namespace ZK::CardSystem {

std::map<std::string, CardCollectionTypes::Factory>& CardCollectionTypes::Factories() {
  // Built on first use, so registration works however early it runs.
  static std::map<std::string, Factory> factories;
  return factories;
}

std::unique_ptr<ICardCollection> CardCollectionTypes::Create(const std::string& typeName) {
  const auto it = Factories().find(typeName);
  return it == Factories().end() ? nullptr : it->second();
}

MetaCardCollection::MetaCardCollection(ICardService& cardService) : cardService_(cardService) {
  const CardServiceSettings* settings = cardService_.Settings();
  // Without settings the object stays valid but holds no collections.
  if (!settings) return;
  for (const std::string& typeName : settings->controllerTypes) {
    std::unique_ptr<ICardCollection> collection = CardCollectionTypes::Create(typeName);
    if (!collection) throw InvalidControllerTypeException(typeName);
    collection->Initialize();
    ICardCollection* existing = nullptr;
    // Runs after Initialize, so a duplicate type is already initialised when it is rejected. The
    // throw abandons construction, and owned_ frees the collections made before it.
    if (TryGetValue(collection->Type(), existing)) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " + collection->Name());
    }
    // Must come before the move below, which leaves `collection` null.
    typeToController_.emplace_back(collection->Type(), collection.get());
    owned_.push_back(std::move(collection));
  }
}

CardServiceSettings* MetaCardCollection::Settings() const { return cardService_.Settings(); }

std::vector<CardType> MetaCardCollection::CardTypes() const {
  std::vector<CardType> types;
  for (const Entry& e : typeToController_) types.push_back(e.first);
  return types;
}

std::vector<ICardCollection*> MetaCardCollection::Collections() const {
  std::vector<ICardCollection*> collections;
  for (const Entry& e : typeToController_) collections.push_back(e.second);
  return collections;
}

bool MetaCardCollection::TryGetValue(CardType type, ICardCollection*& collection) const {
  for (const Entry& e : typeToController_) {
    if (e.first == type) {
      collection = e.second;
      return true;
    }
  }
  collection = nullptr;
  return false;
}

}  // namespace ZK::CardSystem
