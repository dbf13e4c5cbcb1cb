#pragma once

#include <algorithm>
#include <vector>

#include "core/events/Callback.h"

namespace ZK {

// A plain list of callbacks, unlike EventAction without set semantics:
// adding a callback twice registers it twice, removing takes out its last
// registration, raising calls the callbacks in the order added (on the list
// as it was when the raise began). Main thread only.
template <class... Args>
class CallbackList {
 public:
  void Add(const Callback<Args...>& callback) {
    if (callback) callbacks_.push_back(callback);
  }
  void Remove(const Callback<Args...>& callback) {
    const auto last = std::find(callbacks_.rbegin(), callbacks_.rend(), callback);
    if (last != callbacks_.rend()) callbacks_.erase(std::next(last).base());
  }
  void Invoke(const Args&... args) const {
    const std::vector<Callback<Args...>> current = callbacks_;
    for (const Callback<Args...>& callback : current) callback(args...);
  }
  std::size_t size() const noexcept { return callbacks_.size(); }

 private:
  std::vector<Callback<Args...>> callbacks_;
};

}  // namespace ZK
