#pragma once

#include "economy/cards/ICard.h"

namespace ZK::CardSystem {

class CardServiceSettings;
class MetaCardCollection;

// The card service as the collections, CardIDMath and the card selectors of
// other features reach it.
class ICardService {
 public:
  virtual ~ICardService() = default;

  virtual CardServiceSettings* Settings() const = 0;
  virtual MetaCardCollection* MetaCollection() = 0;
  // The card of any id; an id the database does not know throws
  // CardAssetNotFoundException, one whose type has no collection
  // CardCollectionNotFoundException.
  virtual ICard& GetCard(CardID id) = 0;
  // A collection changed: the "Cards" entry is written at the next save.
  virtual void OnCollectionUpdate() = 0;

  // The running card service: one slot shared by every card service class.
  static ICardService* Instance() { return instance_; }
  static void SetInstance(ICardService* service) { instance_ = service; }
  // Empties the slot when it still holds `service`.
  static void ClearInstance(const ICardService* service) {
    if (instance_ == service) instance_ = nullptr;
  }

 private:
  static inline ICardService* instance_ = nullptr;
};

}  // namespace ZK::CardSystem
