#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/log/DevLog.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/AssetLoadOperation.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace ZK {

// A callback waiting for an addressable's load. One bound to an owner is
// skipped once the owner is destroyed.
template <class TResult>
struct AddressableCallback {
  AddressableCallback() = default;
  template <class F>
  requires std::is_invocable_v<F&, TResult*> AddressableCallback(F callback) : function(std::move(callback)) {}
  template <class F>
  requires std::is_invocable_v<F&, TResult*> AddressableCallback(const engine::Object* boundTo, F callback)
      : function(std::move(callback)), owner(const_cast<engine::Object*>(boundTo)), owned(boundTo != nullptr) {}

  bool IsLive() const { return function && (!owned || owner); }

  std::function<void(TResult*)> function;
  engine::Ref<engine::Object> owner;
  bool owned = false;
};

// Told when a load started for one Load call will not serve it: it failed,
// or it was released (Unload, the addressable going away) before it finished.
using AddressableFailedCallback = std::function<void(const std::string& error, bool released)>;

namespace detail {

// The loads of one addressable reference: every handle started and not yet
// released, and the callbacks waiting for the next successful load. Shared
// with the completion listeners, which hold it weakly, so the addressable may
// move or go away while loads are pending.
template <class TLoaded, class TResult>
class AddressableLoads {
 public:
  using Resolve = TResult* (*)(engine::Asset* loaded, std::string& error);

  ~AddressableLoads() { NotifyPending("the addressable was destroyed before its load finished", true); }

  // Starts a load of the address and queues the callback for it.
  void Start(engine::AssetDatabase& database, const std::string& address, AddressableCallback<TResult> callback,
             AddressableFailedCallback failed, Resolve resolve, const std::shared_ptr<AddressableLoads>& self) {
    database_ = &database;
    resolve_ = resolve;
    latest_ = database.LoadAssetAsync<TLoaded>(address);
    loads_.push_back(Started{latest_.operation(), std::move(failed)});
    callbacks_.push_back(std::move(callback));
    std::weak_ptr<AddressableLoads> weak = self;
    latest_.operation()->AddCompletedListener([weak](engine::AssetLoadOperation& op) {
      if (auto loads = weak.lock()) loads->Completed(op);
    });
  }

  // Releases every held handle; a load still pending counts as not served.
  void ReleaseAll() {
    std::vector<Started> held = std::move(loads_);
    loads_.clear();
    for (Started& s : held) {
      const bool pending = s.op && !s.op->isDone();
      if (database_ != nullptr) database_->Release(s.op);
      if (pending && s.failed) s.failed("the load was released before it finished", true);
    }
  }

  bool HoldsValidHandle() const {
    return std::any_of(loads_.begin(), loads_.end(), [](const Started& s) { return s.op && !s.op->released(); });
  }

  const engine::AssetLoadHandle<TLoaded>& latest() const { return latest_; }
  int heldHandleCount() const { return static_cast<int>(loads_.size()); }
  int queuedCallbackCount() const { return static_cast<int>(callbacks_.size()); }
  int servedCount() const { return served_; }

  // Serves one callback with a directly referenced asset.
  static void Serve(const AddressableCallback<TResult>& callback, TResult* result) {
    if (!callback.IsLive()) return;
    try {
      callback.function(result);
    } catch (const std::exception& e) {
      // One failing receiver must not keep the others from their asset.
      DevLog::LogException("Addressables", e);
    }
  }

 private:
  struct Started {
    std::shared_ptr<engine::AssetLoadOperation> op;
    AddressableFailedCallback failed;
  };

  void Completed(engine::AssetLoadOperation& op) {
    AddressableFailedCallback failed;
    for (Started& s : loads_) {
      if (s.op.get() == &op) failed = s.failed;
    }
    std::string error = op.error();
    TResult* result = nullptr;
    if (op.status() == engine::AssetLoadOperation::Status::Succeeded && op.asset() != nullptr) {
      result = resolve_(op.asset(), error);
    }
    if (result == nullptr) {
      // The callbacks stay queued for the next successful load.
      if (failed) failed(error.empty() ? "the load failed" : error, false);
      return;
    }
    std::vector<AddressableCallback<TResult>> queue = std::move(callbacks_);
    callbacks_.clear();
    for (const AddressableCallback<TResult>& callback : queue) {
      if (!callback.IsLive()) continue;
      ++served_;
      Serve(callback, result);
    }
  }

  void NotifyPending(const std::string& error, bool released) {
    for (Started& s : loads_) {
      if (s.op && !s.op->isDone() && !s.op->released() && s.failed) s.failed(error, released);
    }
  }

  engine::AssetDatabase* database_ = nullptr;
  Resolve resolve_ = nullptr;
  engine::AssetLoadHandle<TLoaded> latest_;
  std::vector<Started> loads_;
  std::vector<AddressableCallback<TResult>> callbacks_;
  int served_ = 0;
};

// Where loads by address are made: the program's main database unless a
// test points it elsewhere.
inline engine::AssetDatabase*& AddressableDatabaseOverride() {
  static engine::AssetDatabase* database = nullptr;
  return database;
}

inline engine::AssetDatabase& AddressableDatabase() {
  engine::AssetDatabase* database = AddressableDatabaseOverride();
  return database != nullptr ? *database : engine::AssetDatabase::Main();
}

}  // namespace detail

// Points loads by address at another database while it lives (tests).
class ScopedAddressableDatabase {
 public:
  explicit ScopedAddressableDatabase(engine::AssetDatabase& database)
      : previous_(detail::AddressableDatabaseOverride()) {
    detail::AddressableDatabaseOverride() = &database;
  }
  ~ScopedAddressableDatabase() { detail::AddressableDatabaseOverride() = previous_; }
  ScopedAddressableDatabase(const ScopedAddressableDatabase&) = delete;
  ScopedAddressableDatabase& operator=(const ScopedAddressableDatabase&) = delete;

 private:
  engine::AssetDatabase* previous_;
};

}  // namespace ZK
