#pragma once

#include <typeinfo>

#include "core/remote/IInitialize.h"
#include "core/remote/StableAsset.h"
#include "core/util/SingletonInstance.h"

namespace ZK::RemoteSettings {

// A stable asset with a static instance, set by Initialize(). TInstance is
// the concrete asset type, TType the payload.
template <class TInstance, class TType>
class SingletonStableAsset : public StableAsset<TType>,
                             public ISingletonStableAsset,
                             public SingletonInstance<TInstance> {
 public:
  TInstance* GetInstance() const { return SingletonInstance<TInstance>::Instance(); }

  // Stores this asset as the instance (a std::bad_cast when it is no
  // TInstance), then runs the subclass's own set-up.
  void Initialize() override {
    auto* self = dynamic_cast<TInstance*>(this);
    if (self == nullptr) throw std::bad_cast();
    SingletonInstance<TInstance>::SetInstance(self);
    OnInitialize();
  }

  template <class V>
  void Fields(V& v) {
    StableAsset<TType>::Fields(v);
  }

 protected:
  virtual void OnInitialize() = 0;
};

}  // namespace ZK::RemoteSettings
