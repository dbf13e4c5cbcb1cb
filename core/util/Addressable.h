#pragma once

#include <string>
#include <type_traits>

#include "core/util/AddressableReference.h"
#include "engine/asset/Asset.h"
#include "engine/asset/AssetLoadOperation.h"

namespace ZK {

// An asset reached by address (loaded on demand, asynchronously) or, when no
// address is set, by a direct reference. Handles are held until Unload.
template <class TAsset>
class Addressable : public AddressableReference<Addressable<TAsset>, TAsset, TAsset> {
  static_assert(std::is_base_of_v<engine::Asset, TAsset>, "loads by address give assets");
  using Base = AddressableReference<Addressable<TAsset>, TAsset, TAsset>;
  friend Base;

 public:
  // The asset's address; empty when the direct reference is used.
  std::string reference;

  template <class V>
  void Fields(V& v) {
    v("reference", reference);
    v("asset", this->asset);
  }

  Addressable() = default;
  Addressable(const Addressable& other) : Base(other), reference(other.reference) {}
  Addressable& operator=(const Addressable& other) {
    Base::operator=(other);
    reference = other.reference;
    return *this;
  }

  // Releases every load this reference started.
  void Unload() {
    if (this->IsMadeAddressable() && this->loads_->HoldsValidHandle()) this->loads_->ReleaseAll();
  }

  // The latest load started.
  const engine::AssetLoadHandle<TAsset>& loadedHandle() const { return this->loads_->latest(); }

 private:
  const std::string& Address() const { return reference; }
  static TAsset* Resolve(engine::Asset* loaded, std::string&) { return static_cast<TAsset*>(loaded); }
};

}  // namespace ZK
