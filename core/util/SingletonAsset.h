#pragma once

#include <string>
#include <typeinfo>

#include "core/collections/SingletonAsset.h"
#include "core/collections/UniqueID.h"
#include "core/lifecycle/TypeNames.h"
#include "core/log/DevLog.h"
#include "engine/object/Ref.h"

namespace ZK {

// A configuration asset type with a static Instance, registered through the
// singleton asset collection under the name of T (so a second asset of the
// type is a duplicate there). The first asset initialised keeps the
// instance. T is the subclass itself.
template <class T>
class SingletonAsset<T> : public SingletonAsset<> {
 public:
  static T* Instance() { return instance.Get(); }
  // A live asset is stored.
  static bool HasInstance() { return static_cast<bool>(instance); }

  AssetUniqueID UniqueID() const override { return AssetUniqueID(TypeName()); }

  void Initialize() override {
    if (instance && instance.Get() != this) {
      DevLog::LogError(this, TypeName(),
                       "Instance was already set, make sure that only a single assets exists in your project.");
      return;
    }
    instance = static_cast<T*>(this);
  }

  template <class V>
  void Fields(V& v) {
    SingletonAsset<>::Fields(v);
  }

 protected:
  static inline engine::Ref<T> instance;

 private:
  static std::string TypeName() { return ShortTypeName(typeid(T)); }
};

}  // namespace ZK
