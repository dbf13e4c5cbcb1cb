#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/util/AddressableReference.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"

namespace ZK {

// An object template reached by address (a prefab asset) or by a direct
// reference to a template's component; callbacks get the template's TAsset
// component. Each served callback counts as one active reference, and each
// Unload gives one back: the handles are released when none is left.
template <class TAsset>
class AddressableGO : public AddressableReference<AddressableGO<TAsset>, engine::Prefab, TAsset> {
  static_assert(std::is_base_of_v<engine::Component, TAsset>, "an object template is reached through a component");
  using Base = AddressableReference<AddressableGO<TAsset>, engine::Prefab, TAsset>;
  friend Base;

 public:
  // The prefab's address; empty when the direct reference is used.
  std::string goReference;

  template <class V>
  void Fields(V& v) {
    v("goReference", goReference);
    v("asset", this->asset);
  }

  AddressableGO() = default;
  AddressableGO(const AddressableGO& other) : Base(other), goReference(other.goReference) {}
  AddressableGO& operator=(const AddressableGO& other) {
    Base::operator=(other);
    goReference = other.goReference;
    return *this;
  }

  void Unload() {
    if (!this->IsMadeAddressable() || !this->loads_->HoldsValidHandle()) return;
    if (ActiveReferences() > 0) ++givenBack_;
    if (ActiveReferences() <= 0) this->loads_->ReleaseAll();
  }

  // Callbacks served by loads and not yet given back by Unload.
  std::int32_t ActiveReferences() const { return this->loads_->servedCount() - givenBack_; }
  const engine::AssetLoadHandle<engine::Prefab>& loadedHandleGo() const { return this->loads_->latest(); }

 private:
  const std::string& Address() const { return goReference; }
  static TAsset* Resolve(engine::Asset* loaded, std::string& error) {
    auto* prefab = static_cast<engine::Prefab*>(loaded);
    TAsset* component = prefab->root() != nullptr ? prefab->root()->GetComponent<TAsset>() : nullptr;
    if (component == nullptr) error = "the prefab \"" + prefab->name() + "\" has no such component";
    return component;
  }

  std::int32_t givenBack_ = 0;
};

}  // namespace ZK
