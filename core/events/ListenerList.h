#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/events/Callback.h"

namespace ZK {

// An ordered set of callbacks held as an immutable sequence: every change
// builds a new sequence, so a raise keeps walking the one it read. No list is
// stored while empty. Not thread-safe: use it from one thread.
template <class... Args>
class ListenerList {
 public:
  using Listener = Callback<Args...>;
  using Sequence = std::vector<Listener>;
  using Snapshot = std::shared_ptr<const Sequence>;

  ListenerList() noexcept = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;
  ListenerList(ListenerList&&) noexcept = default;
  ListenerList& operator=(ListenerList&&) noexcept = default;

  // Removes the callback, then appends it: held at most once, and adding again
  // moves it to the end. An empty callback changes nothing.
  void Add(const Listener& listener) { list_ = WithAdded(list_, listener); }
  // Removes the last equal entry; an unknown or empty callback changes nothing.
  void Remove(const Listener& listener) { list_ = WithRemoved(list_, listener); }
  void Clear() noexcept { list_.reset(); }

  const Snapshot& snapshot() const noexcept { return list_; }
  bool empty() const noexcept { return list_ == nullptr; }
  std::size_t size() const noexcept { return list_ ? list_->size() : 0; }

  // Calls every listener of the current sequence in order. A throwing listener
  // stops the walk and the exception propagates.
  void Invoke(const Args&... args) const {
    const Snapshot current = list_;
    if (current == nullptr) return;
    for (const Listener& listener : *current) listener(args...);
  }

  static Snapshot WithAdded(const Snapshot& list, const Listener& listener) {
    if (!listener) return list;
    auto next = std::make_shared<Sequence>();
    next->reserve((list ? list->size() : 0) + 1);
    if (list) {
      const std::size_t skip = LastIndexOf(*list, listener);
      for (std::size_t i = 0; i < list->size(); ++i) {
        if (i != skip) next->push_back((*list)[i]);
      }
    }
    next->push_back(listener);
    return next;
  }

  static Snapshot WithRemoved(const Snapshot& list, const Listener& listener) {
    if (!listener || !list) return list;
    const std::size_t skip = LastIndexOf(*list, listener);
    if (skip == kNone) return list;
    if (list->size() == 1) return nullptr;
    auto next = std::make_shared<Sequence>();
    next->reserve(list->size() - 1);
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (i != skip) next->push_back((*list)[i]);
    }
    return next;
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  static std::size_t LastIndexOf(const Sequence& list, const Listener& listener) {
    for (std::size_t i = list.size(); i-- > 0;) {
      if (list[i] == listener) return i;
    }
    return kNone;
  }

  Snapshot list_;
};

}  // namespace ZK
