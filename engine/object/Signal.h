#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Engine-level callback list (scene and loop notifications). Listeners are
// called in the order connected, on a snapshot, so connecting or
// disconnecting during a raise is safe; a listener disconnected during the
// raise is not called after that.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;
  using Connection = int;

  Connection Connect(Listener listener) {
    int id = ++nextId_;
    entries_.push_back(Entry{id, std::make_shared<Listener>(std::move(listener))});
    return id;
  }

  void Disconnect(Connection id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->id == id) {
        entries_.erase(it);
        return;
      }
    }
  }

  // Disconnects every listener for which `matches(listener)` holds; the
  // caller tells listeners apart by what they hold (std::function::target).
  template <class Predicate>
  void DisconnectIf(Predicate matches) {
    std::erase_if(entries_, [&](const Entry& e) { return matches(*e.listener); });
  }

  void Clear() { entries_.clear(); }
  int listenerCount() const { return static_cast<int>(entries_.size()); }

  void Raise(Args... args) {
    if (entries_.empty()) return;
    std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      if (!IsConnected(e.id)) continue;
      (*e.listener)(args...);
    }
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> listener;
  };

  bool IsConnected(int id) const {
    for (const Entry& e : entries_) {
      if (e.id == id) return true;
    }
    return false;
  }

  std::vector<Entry> entries_;
  int nextId_ = 0;
};

}  // namespace engine
