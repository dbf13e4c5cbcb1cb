#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"

namespace engine {

class AssetDatabase;

// One load of an asset by address. It finishes on a later frame than the one
// that asked for it, never inside the call; a failure (unknown address, an
// asset of another type) finishes it too, with an error message.
class AssetLoadOperation {
 public:
  enum class Status { Pending, Succeeded, Failed };

  Status status() const { return status_; }
  bool isDone() const { return status_ != Status::Pending; }
  float progress() const { return isDone() ? 1.0f : 0.0f; }
  // The loaded asset; null while pending, on failure and after release.
  Asset* asset() const { return released_ ? nullptr : asset_.Get(); }
  const std::string& address() const { return address_; }
  const std::string& error() const { return error_; }
  bool released() const { return released_; }

  // Called once when the load finishes, successful or not; a listener added
  // after that runs at once. A released load calls nobody.
  void AddCompletedListener(std::function<void(AssetLoadOperation&)> listener);

 private:
  friend class AssetDatabase;

  void Finish(Asset* asset, std::string error);

  std::string address_;
  std::string error_;
  Ref<Asset> asset_;
  std::vector<std::function<void(AssetLoadOperation&)>> listeners_;
  bool (*accepts_)(const Asset&) = nullptr;
  std::string expectedType_;
  int requestFrame_ = 0;
  Status status_ = Status::Pending;
  bool released_ = false;
};

// Typed view of an AssetLoadOperation.
template <class T>
class AssetLoadHandle {
 public:
  AssetLoadHandle() = default;
  explicit AssetLoadHandle(std::shared_ptr<AssetLoadOperation> op) : op_(std::move(op)) {}

  // A handle that was started and not released.
  bool IsValid() const { return op_ && !op_->released(); }
  AssetLoadOperation::Status status() const { return op_ ? op_->status() : AssetLoadOperation::Status::Failed; }
  bool isDone() const { return !op_ || op_->isDone(); }
  T* result() const { return op_ ? static_cast<T*>(op_->asset()) : nullptr; }
  const std::string& error() const {
    static const std::string kNoLoad = "no load was started";
    return op_ ? op_->error() : kNoLoad;
  }

  void Completed(std::function<void(AssetLoadHandle<T>)> listener) const {
    if (!op_) return;
    auto op = op_;
    op_->AddCompletedListener(
        [op, listener = std::move(listener)](AssetLoadOperation&) { listener(AssetLoadHandle<T>(op)); });
  }

  const std::shared_ptr<AssetLoadOperation>& operation() const { return op_; }

 private:
  std::shared_ptr<AssetLoadOperation> op_;
};

}  // namespace engine
