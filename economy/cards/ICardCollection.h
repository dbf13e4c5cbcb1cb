#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/cards/ICard.h"

namespace ZK::CardSystem {

// The cards of one CardType: it makes the card objects, owns their saved
// state and writes and reads that state as one XML text.
class ICardCollection {
 public:
  virtual ~ICardCollection() = default;

  // The CardType member name of Type().
  virtual std::string Name() const = 0;
  virtual CardType Type() const = 0;
  virtual void SetDirty() = 0;
  virtual void Initialize() = 0;
  // The kind's defaults of a new player.
  virtual void CreateNewSaveData() = 0;
  virtual void Load(const std::string& data, int version) = 0;
  // The collection text when something changed since the last call.
  virtual std::optional<std::string> Save() = 0;
  // Throws InvalidCardIdException for an id the collection does not hold.
  virtual ICard& GetCard(CardID id) = 0;
  // The ids of the cards made so far.
  virtual std::vector<CardID> IDs() const = 0;
  virtual std::vector<ICard*> SelectBaseCards(const CardPredicate& predicate) = 0;
};

}  // namespace ZK::CardSystem
