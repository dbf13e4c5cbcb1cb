#pragma once

#include <memory>
#include <string>

#include "core/util/AddressableLoads.h"
#include "engine/object/Ref.h"
#include "engine/platform/Log.h"

namespace ZK {

// What an asset reference and an object-template reference share: a direct
// reference used when no address is set, the loads by address with their
// queue of callbacks, and the handles held until released. `Derived` names
// its address field (Address()) and turns a loaded asset into what its
// callbacks receive (Resolve); the counted load of AddressableCounter works
// on this base, so both kinds are counted the same way.
template <class Derived, class TLoaded, class TAsset>
class AddressableReference {
 public:
  using OnLoadedCallback = AddressableCallback<TAsset>;

  engine::Ref<TAsset> asset;

  bool IsMadeAddressable() const { return !Self().Address().empty(); }

  // Without an address the direct asset is handed over before Load
  // returns; with neither, a warning and no callback. Every call with an
  // address starts its own load; the first one to succeed serves every
  // callback queued so far, in call order. `failed` hears when this call's
  // load will not serve it.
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
    loads_->Start(detail::AddressableDatabase(), Self().Address(), std::move(callback), std::move(failed),
                  &Derived::Resolve, loads_);
  }

  int heldHandleCount() const { return loads_->heldHandleCount(); }
  int queuedCallbackCount() const { return loads_->queuedCallbackCount(); }

 protected:
  using Loads = detail::AddressableLoads<TLoaded, TAsset>;

  AddressableReference() = default;
  // A copy shares the configuration, not the loads.
  AddressableReference(const AddressableReference& other) : asset(other.asset) {}
  AddressableReference& operator=(const AddressableReference& other) {
    if (this != &other) asset = other.asset;
    return *this;
  }
  ~AddressableReference() = default;

  std::shared_ptr<Loads> loads_ = std::make_shared<Loads>();

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace ZK
