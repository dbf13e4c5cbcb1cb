#pragma once

#include <memory>

#include "core/save/AssetSaveHandler.h"

namespace ZK::SaveSystem {

// A save-handler asset whose state lives in one static Instance for the
// state type rather than in the asset, so code reaches the loaded state
// without a reference to the handler. Every asset of the type reads and
// writes that one Instance.
template <class T>
class SingletonObjectSaveHandler : public AssetSaveHandler<T> {
 public:
  // The state loaded or created by the handler; null before the save is
  // loaded and after shutdown.
  static T* Instance() { return instance_.get(); }
  static bool IsReady() { return instance_ != nullptr; }

  T* State() const override { return instance_.get(); }
  void SetState(std::unique_ptr<T> state) override { instance_ = std::move(state); }

  // The state knows its handler: it goes with the asset that made it, so
  // nothing marks a handler that no longer exists.
  ~SingletonObjectSaveHandler() override {
    if (instance_ != nullptr && instance_->SaveDataHandler() == this) instance_.reset();
  }

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<T>::Fields(v);
  }

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace ZK::SaveSystem
