#pragma once

#include "core/collections/AssetCollection.h"
#include "core/collections/SingletonAsset.h"
#include "core/collections/UniqueID.h"

namespace ZK {

// The singleton assets by type name; initialising the collection initialises
// every accepted asset once, in lookup order.
class SingletonAssetCollection final
    : public AssetCollection<AssetUniqueID, SingletonAsset<>, SingletonAssetCollection> {
 public:
  void Initialize() override;

  template <class V>
  void Fields(V& v) {
    AssetCollection<AssetUniqueID, SingletonAsset<>, SingletonAssetCollection>::Fields(v);
  }
};

}  // namespace ZK
