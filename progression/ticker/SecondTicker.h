#pragma once

#include "core/events/Callback.h"

namespace flipride {

// The shop's shared 1-second ticker as progression reaches it (installed
// through Port<ISecondTicker>). It ticks on scaled game time, so it holds
// still while the game is paused. A listener added twice runs twice per
// tick; callers keep their own subscribed flag.
class ISecondTicker {
 public:
  virtual ~ISecondTicker() = default;
  virtual void AddTick(const ZK::Callback<>& listener) = 0;
  // Removes the last added occurrence; nothing when it is not there.
  virtual void RemoveTick(const ZK::Callback<>& listener) = 0;
};

}  // namespace flipride
