#pragma once

#include <unordered_map>
#include <vector>

#include "core/collections/AssetCollection.h"
#include "economy/cards/BaseCardAsset.h"
#include "economy/cards/UniqueCardID.h"

namespace ZK::CardSystem {

// Every card asset of the game, looked up by CardID. An asset without a
// valid id is left out with an error line, and of two assets with one id
// the first listed wins.
class CardDatabase final : public AssetCollection<UniqueCardID, BaseCardAsset, CardDatabase> {
 public:
  template <class V>
  void Fields(V& v) {
    AssetCollection::Fields(v);
  }

  // Rebuilds the lookup, then the id table from it in lookup order.
  void Initialize() override;
  // Throws CardAssetNotFoundException for an unknown id.
  BaseCardAsset& GetByID(CardID id) const;
  // The assets in lookup order.
  const std::vector<BaseCardAsset*>& Assets() const { return ordered_; }

 private:
  std::unordered_map<CardID, BaseCardAsset*> idToAsset_;
  std::vector<BaseCardAsset*> ordered_;
};

}  // namespace ZK::CardSystem
