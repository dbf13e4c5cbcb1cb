#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/util/AddressableLoads.h"
#include "engine/asset/Asset.h"
#include "engine/asset/AssetLoadOperation.h"
#include "engine/object/Ref.h"
#include "engine/platform/Log.h"

namespace ZK {

// An asset reached by address (loaded on demand, asynchronously) or, when no
// address is set, by a direct reference. Every Load with an address starts
// its own load; the first one to succeed serves every callback queued so
// far, in call order. Handles are held until Unload.
template <class TAsset>
class Addressable {
  static_assert(std::is_base_of_v<engine::Asset, TAsset>, "loads by address give assets");

 public:
  using OnLoadedCallback = AddressableCallback<TAsset>;

  // The asset's address; empty when the direct reference is used.
  std::string reference;
  engine::Ref<TAsset> asset;

  template <class V>
  void Fields(V& v) {
    v("reference", reference);
    v("asset", asset);
  }

  Addressable() = default;
  // A copy shares the configuration, not the loads.
  Addressable(const Addressable& other) : reference(other.reference), asset(other.asset) {}
  Addressable& operator=(const Addressable& other) {
    if (this != &other) {
      reference = other.reference;
      asset = other.asset;
    }
    return *this;
  }

  bool IsMadeAddressable() const { return !reference.empty(); }

  // Without an address the direct asset is handed over before Load
  // returns; with neither, a warning and no callback. `failed` hears when
  // this call's load will not serve it.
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
    loads_->Start(detail::AddressableDatabase(), reference, std::move(callback), std::move(failed), &Resolve, loads_);
  }

  // Releases every load this reference started.
  void Unload() {
    if (IsMadeAddressable() && loads_->HoldsValidHandle()) loads_->ReleaseAll();
  }

  // The latest load started.
  const engine::AssetLoadHandle<TAsset>& loadedHandle() const { return loads_->latest(); }
  int heldHandleCount() const { return loads_->heldHandleCount(); }
  int queuedCallbackCount() const { return loads_->queuedCallbackCount(); }

 private:
  using Loads = detail::AddressableLoads<TAsset, TAsset>;

  static TAsset* Resolve(engine::Asset* loaded, std::string&) { return static_cast<TAsset*>(loaded); }

  std::shared_ptr<Loads> loads_ = std::make_shared<Loads>();
};

}  // namespace ZK
