#pragma once

#include "engine/asset/Asset.h"

namespace ZK::CardSystem {

// Per-collection settings assets. BaseCollectionSettings<> is the base a
// card service lists to keep such assets in the build; BaseCollectionSettings<T>
// publishes the asset as T's Instance when it is loaded. No collection of the
// game defines one.
template <class... T>
class BaseCollectionSettings;

template <>
class BaseCollectionSettings<> : public engine::Asset {
 public:
  template <class V>
  void Fields(V&) {}
};

template <class T>
class BaseCollectionSettings<T> : public BaseCollectionSettings<> {
 public:
  ~BaseCollectionSettings() override {
    if (instance_ == this) instance_ = nullptr;
  }
  static T* Instance() { return instance_ ? static_cast<T*>(instance_) : nullptr; }
  void OnLoaded() override { instance_ = this; }

  template <class V>
  void Fields(V& v) {
    BaseCollectionSettings<>::Fields(v);
  }

 private:
  static inline BaseCollectionSettings* instance_ = nullptr;
};

}  // namespace ZK::CardSystem
