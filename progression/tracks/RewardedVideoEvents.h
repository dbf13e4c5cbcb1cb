#pragma once

#include "core/events/EventAction.h"

namespace flipride {

// The ad platform's news as the progression hears it; the game's wiring
// raises it after every rewarded video watched to the end, wherever it was
// offered.
struct RewardedVideoEvents {
  static inline ZK::EventAction onSuccessfullyWatchedRv;
};

}  // namespace flipride
