#pragma once

#include "core/collections/AssetCollection.h"
#include "core/time/TimeSpan.h"
#include "progression/events/BaseGameEvent.h"

namespace flipride {

// The event assets by id; also knows the longest window of them.
class GameEventCollection final : public ZK::AssetCollection<ZK::GameEventID, BaseGameEvent, GameEventCollection> {
 public:
  template <class V>
  void Fields(V& v) {
    AssetCollection::Fields(v);
  }

  void Initialize() override;
  // The largest duration of the assets; zero when there are none.
  ZK::TimeSpan LongestDuration() const { return longestDuration_; }

 private:
  ZK::TimeSpan longestDuration_;
};

}  // namespace flipride
