/*
 * Fills the lookup before walking it, since Values() yields just the entries accepted there.
 */
#include "core/collections/SingletonAssetCollection.h"

namespace ZK {

void SingletonAssetCollection::Initialize() {
  AssetCollection<AssetUniqueID, SingletonAsset<>, SingletonAssetCollection>::Initialize();
  for (SingletonAsset<>* asset : Values()) asset->Initialize();
}

}  // namespace ZK
