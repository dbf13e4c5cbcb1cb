#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "core/util/AddressableLoads.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/platform/Log.h"

namespace ZK {

// An object template reached by address (a prefab asset) or by a direct
// reference to a template's component; callbacks get the template's TAsset
// component. Each served callback counts as one active reference, and each
// Unload gives one back: the handles are released when none is left.
template <class TAsset>
class AddressableGO {
  static_assert(std::is_base_of_v<engine::Component, TAsset>, "an object template is reached through a component");

 public:
  using OnLoadedCallback = AddressableCallback<TAsset>;

  // The prefab's address; empty when the direct reference is used.
  std::string goReference;
  engine::Ref<TAsset> asset;

  template <class V>
  void Fields(V& v) {
    v("goReference", goReference);
    v("asset", asset);
  }

  AddressableGO() = default;
  // A copy shares the configuration, not the loads.
  AddressableGO(const AddressableGO& other) : goReference(other.goReference), asset(other.asset) {}
  AddressableGO& operator=(const AddressableGO& other) {
    if (this != &other) {
      goReference = other.goReference;
      asset = other.asset;
    }
    return *this;
  }

  bool IsMadeAddressable() const { return !goReference.empty(); }

  void Load(OnLoadedCallback callback, AddressableFailedCallback failed = {}) {
    if (!IsMadeAddressable()) {
      if (asset) {
        Loads::Serve(callback, asset.Get());
        return;
      }
      engine::Debug::LogWarning("An addressable component has not been setup correctly.");
      if (failed) failed("neither an address nor an asset is set", false);
      return;
    }
    loads_->Start(detail::AddressableDatabase(), goReference, std::move(callback), std::move(failed), &Resolve, loads_);
  }

  void Unload() {
    if (!IsMadeAddressable() || !loads_->HoldsValidHandle()) return;
    if (ActiveReferences() > 0) ++givenBack_;
    if (ActiveReferences() <= 0) loads_->ReleaseAll();
  }

  // Callbacks served by loads and not yet given back by Unload.
  std::int32_t ActiveReferences() const { return loads_->servedCount() - givenBack_; }
  const engine::AssetLoadHandle<engine::Prefab>& loadedHandleGo() const { return loads_->latest(); }
  int heldHandleCount() const { return loads_->heldHandleCount(); }

 private:
  using Loads = detail::AddressableLoads<engine::Prefab, TAsset>;

  static TAsset* Resolve(engine::Asset* loaded, std::string& error) {
    auto* prefab = static_cast<engine::Prefab*>(loaded);
    TAsset* component = prefab->root() != nullptr ? prefab->root()->GetComponent<TAsset>() : nullptr;
    if (component == nullptr) error = "the prefab \"" + prefab->name() + "\" has no such component";
    return component;
  }

  std::int32_t givenBack_ = 0;
  std::shared_ptr<Loads> loads_ = std::make_shared<Loads>();
};

}  // namespace ZK
