#pragma once

// The shared 1-second ticker of the progression, ticked by the test.

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/events/Callback.h"
#include "core/util/Port.h"
#include "progression/ticker/SecondTicker.h"

namespace progressiontest {

// The 1-second ticker, ticked by the test.
class ManualTicker : public flipride::ISecondTicker {
 public:
  ManualTicker() : port_(this) {}
  // As the shared ticker's event: adding again moves the listener to the end.
  void AddTick(const ZK::Callback<>& listener) override {
    std::erase(listeners, listener);
    listeners.push_back(listener);
  }
  void RemoveTick(const ZK::Callback<>& listener) override {
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
      if (*it == listener) {
        listeners.erase(std::next(it).base());
        return;
      }
    }
  }
  void Tick() {
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) listener();
  }
  std::vector<ZK::Callback<>> listeners;

 private:
  flipride::ScopedPort<flipride::ISecondTicker> port_;
};

}  // namespace progressiontest
