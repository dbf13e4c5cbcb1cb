#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/log/DevLog.h"
#include "core/util/Addressable.h"
#include "core/util/AddressableGO.h"
#include "core/util/AddressableReference.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace ZK {

// The number of counted address loads started and not yet finished; the
// scene switcher waits for it to reach zero before it uncovers the view.
// Main thread only.
class AddressableCounter {
 public:
  static constexpr const char* CATEGORY = "Addressables";

  // Loads through `add`, running `loadComplete` (unless its owner was
  // destroyed) and then counting the load as finished. A load that fails,
  // is released, or cannot start at all counts as finished too, the
  // failures with an Error line, so nothing waits for ever.
  template <class Derived, class TLoaded, class TAsset>
  static void LoadAddressable(AddressableReference<Derived, TLoaded, TAsset>& add,
                              std::function<void(TAsset*)> loadComplete, const engine::Object* owner = nullptr) {
    auto finished = std::make_shared<bool>(false);
    auto finish = [finished] {
      if (*finished) return;
      *finished = true;
      --loadCounter;
    };
    engine::Ref<engine::Object> ownerRef(const_cast<engine::Object*>(owner));
    const bool owned = owner != nullptr;
    add.Load(
        [loadComplete = std::move(loadComplete), finish, ownerRef, owned](TAsset* loaded) {
          struct Finish {
            const decltype(finish)& f;
            ~Finish() { f(); }
          } guard{finish};
          if (loadComplete && (!owned || ownerRef)) loadComplete(loaded);
        },
        [finish](const std::string& error, bool released) {
          if (!released) DevLog::LogError(CATEGORY, "A counted addressable load failed: {0}", error);
          finish();
        });
    ++loadCounter;
  }

  template <class TAsset>
  static void LoadAddressable(Addressable<TAsset>& add, std::function<void(TAsset*)> loadComplete = {},
                              const engine::Object* owner = nullptr) {
    LoadAddressable<Addressable<TAsset>, TAsset, TAsset>(add, std::move(loadComplete), owner);
  }
  template <class TAsset>
  static void LoadAddressable(AddressableGO<TAsset>& add, std::function<void(TAsset*)> loadComplete = {},
                              const engine::Object* owner = nullptr) {
    LoadAddressable<AddressableGO<TAsset>, engine::Prefab, TAsset>(add, std::move(loadComplete), owner);
  }

  static bool NoAddressableLoading() { return loadCounter == 0; }
  static std::int32_t LoadCounter() { return loadCounter; }
  static void ResetCounter() { loadCounter = 0; }

 private:
  static inline std::int32_t loadCounter = 0;
};

}  // namespace ZK
