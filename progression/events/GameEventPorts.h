#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/events/Callback.h"
#include "core/events/EventAction.h"

namespace flipride {

class BaseGameEvent;

// The analytics facade as the game events reach it: one design event made
// of its parts ("EventNew", "Level", "LevelEvent_A").
class IGameEventAnalytics {
 public:
  virtual ~IGameEventAnalytics() = default;
  virtual void SendDesignEvent(const std::vector<std::string>& parts) = 0;
};

// The events' screens: the done pop-ups of ended events, the no-tickets
// pop-up and the level event's try-again pop-up.
class IGameEventScreens {
 public:
  virtual ~IGameEventScreens() = default;
  // Shows one done pop-up per event, one after another; each claim calls
  // GameEventManager::HandleEventEndClaimRewards. `allClosed` runs once the
  // last one closed.
  virtual void QueueDonePopUps(const std::vector<BaseGameEvent*>& events, std::function<void()> allClosed) = 0;
  virtual void SpawnNotEnoughTicketsPopUp() = 0;
  // Offers `allowedAttempts` fresh hearts; calls exactly one of `close` or
  // `tryAgain`, then `gone` once the pop-up has disappeared.
  virtual void ShowTryAgainPopUp(std::int32_t allowedAttempts, std::function<void()> close,
                                 std::function<void()> tryAgain, std::function<void()> gone) = 0;
};

// The player rank's events as the game events follow them; the rank
// manager forwards its own here.
struct GameEventRankSignals {
  // The new 0-based rank after a rank-up.
  static inline ZK::EventActionOf<std::int32_t> rankUp;
  // A rank manager initialised: from now on the player's rank can be read.
  static inline ZK::EventAction initialized;
};

}  // namespace flipride
