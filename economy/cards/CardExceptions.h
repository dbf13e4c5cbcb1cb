#pragma once

#include <stdexcept>
#include <string>

#include "economy/cards/CardID.h"
#include "economy/cards/CardType.h"

namespace ZK::CardSystem {

// The card framework's programming and content errors; callers do not catch
// them. Each carries only its message.

// The database has no asset for the id.
class CardAssetNotFoundException : public std::runtime_error {
 public:
  explicit CardAssetNotFoundException(CardID id) : std::runtime_error("No card asset found for id " + CardIDName(id)) {}
};

// No collection of the card service handles the type.
class CardCollectionNotFoundException : public std::runtime_error {
 public:
  explicit CardCollectionNotFoundException(CardType type)
      : std::runtime_error("No controller found for type " + CardTypeName(type) +
                           ". Make sure a controller is added through the settings of the Card Service.") {}
};

// A collection was asked for an id it does not hold.
class InvalidCardIdException : public std::runtime_error {
 public:
  explicit InvalidCardIdException(CardID id)
      : std::runtime_error("Card ID (" + CardIDName(id) + ") unknown or does not match type for this collection") {}
};

// A collection type name of the settings names no collection class.
class InvalidControllerTypeException : public std::runtime_error {
 public:
  explicit InvalidControllerTypeException(const std::string& typeName)
      : std::runtime_error("Type could not be constructed from '" + typeName + "'") {}
};

}  // namespace ZK::CardSystem
