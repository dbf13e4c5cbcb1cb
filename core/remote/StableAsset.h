#pragma once

#include <type_traits>
#include <utility>

#include "engine/asset/Asset.h"

namespace ZK::RemoteSettings {

// A configuration asset whose payload object is made with the asset and then
// filled from the asset's stored values ("data").
template <class T>
class StableAsset : public engine::Asset {
  static_assert(std::is_default_constructible_v<T>, "the payload has a parameterless constructor");

 public:
  const T& Data() const { return data; }
  T& Data() { return data; }
  void SetData(T value) { data = std::move(value); }

  template <class V>
  void Fields(V& v) {
    engine::Asset::Fields(v);
    v("data", data);
  }

 protected:
  T data{};
};

}  // namespace ZK::RemoteSettings
