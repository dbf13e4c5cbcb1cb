/*
 * Finds the longest window after the base has initialised, starting from zero so that an empty
 * collection gives zero.
 */
#include "progression/events/GameEventCollection.h"

#include <algorithm>

namespace flipride {

void GameEventCollection::Initialize() {
  AssetCollection::Initialize();
  longestDuration_ = ZK::TimeSpan::Zero;
  for (const BaseGameEvent* event : Values()) longestDuration_ = std::max(longestDuration_, event->Duration());
}

}  // namespace flipride
