#pragma once

#include <vector>

#include "core/events/Callback.h"
#include "core/time/TimeSpan.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace ZK::Shop::Utilities {

// One shared periodic tick per interval, for the countdowns that screens
// refresh about once a second. Every caller asking for the same interval gets
// the same ticker; tickers live under the persistent "Tickers" object for the
// whole app and tick on scaled time, so they hold still while the game is
// paused (time scale 0).
//
// Tick is a multicast list: adding the same callback twice makes it run twice
// per tick and removing takes away the last added occurrence, so callers keep
// their own "subscribed" flag. A tick calls the list as it stood when the tick
// began.
class Ticker : public engine::Component {
 public:
  using Listener = Callback<>;

  // The ticker of `interval`, created on first request.
  static Ticker* Get(TimeSpan interval);
  // The live ticker of `interval`; null when none was made or it has gone.
  static Ticker* Find(TimeSpan interval);

  void AddTick(const Listener& listener) { tick_.push_back(listener); }
  // Removes the last added occurrence; false when the listener is not there.
  bool RemoveTick(const Listener& listener);
  int TickListenerCount() const { return static_cast<int>(tick_.size()); }

  TimeSpan interval() const { return interval_; }
  bool isInitialized() const { return isInitialized_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Initialize(TimeSpan interval);
  engine::Routine TickLoop();
  void RaiseTick();

  TimeSpan interval_;
  float intervalSeconds_ = 0.0f;
  bool isInitialized_ = false;
  engine::RoutineHandle routine_;
  std::vector<Listener> tick_;
};

}  // namespace ZK::Shop::Utilities
