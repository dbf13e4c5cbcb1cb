#pragma once

#include "core/collections/BaseUniqueAsset.h"
#include "core/collections/UniqueID.h"

namespace ZK {

// SingletonAsset<>: the base of the assets kept by SingletonAssetCollection,
// one per type, each initialised by the collection when the core starts.
// The typed form SingletonAsset<T>, with its static instance, is a partial
// specialisation deriving from SingletonAsset<>:
//   template <class T> class SingletonAsset<T> : public SingletonAsset<> { ... };
template <class... T>
class SingletonAsset;

template <>
class SingletonAsset<> : public BaseUniqueAsset<AssetUniqueID> {
 public:
  virtual void Initialize() = 0;

  template <class V>
  void Fields(V& v) {
    BaseUniqueAsset<AssetUniqueID>::Fields(v);
  }
};

}  // namespace ZK
