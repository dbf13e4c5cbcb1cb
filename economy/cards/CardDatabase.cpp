/*
 * Indexes card assets by id for GetByID, which throws for every id until Initialize has filled the
 * table.
 */
#include "economy/cards/CardDatabase.h"

#include "economy/cards/CardExceptions.h"

namespace ZK::CardSystem {

void CardDatabase::Initialize() {
  AssetCollection::Initialize();
  idToAsset_.clear();
  ordered_.clear();
  for (BaseCardAsset* asset : Values()) {
    // emplace keeps an existing entry, so a repeated id enters neither container.
    if (idToAsset_.emplace(asset->id, asset).second) ordered_.push_back(asset);
  }
}

BaseCardAsset& CardDatabase::GetByID(CardID id) const {
  const auto it = idToAsset_.find(id);
  if (it == idToAsset_.end()) throw CardAssetNotFoundException(id);
  return *it->second;
}

}  // namespace ZK::CardSystem
