#pragma once

#include <string>
#include <typeinfo>

#include "core/collections/BaseUniqueAsset.h"
#include "core/collections/UniqueID.h"
#include "core/lifecycle/TypeNames.h"
#include "core/log/DevLog.h"
#include "core/util/SingletonInstance.h"

namespace ZK {

// SingletonAsset<>: the base of the assets kept by SingletonAssetCollection,
// one per type, each initialised by the collection when the core starts.
// SingletonAsset<T> adds the static instance of T (the subclass itself).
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

// Registered in the collection under the name of T, so a second asset of the
// type is a duplicate there. The first asset initialised keeps the instance.
template <class T>
class SingletonAsset<T> : public SingletonAsset<>, public SingletonInstance<T> {
 public:
  AssetUniqueID UniqueID() const override { return AssetUniqueID(TypeName()); }

  void Initialize() override {
    if (SingletonInstance<T>::ClaimInstance(static_cast<T*>(this))) return;
    DevLog::LogError(this, TypeName(),
                     "Instance was already set, make sure that only a single assets exists in your project.");
  }

  template <class V>
  void Fields(V& v) {
    SingletonAsset<>::Fields(v);
  }

 private:
  static std::string TypeName() { return ShortTypeName(typeid(T)); }
};

}  // namespace ZK
