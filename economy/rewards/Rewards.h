#pragma once

#include "core/collections/AssetCollection.h"
#include "economy/rewards/RewardAsset.h"

namespace flipride {

// The reward assets by id; the grant path looks rewards up in the
// collection most recently initialised. A repeated unique name keeps the
// first asset (and is reported when the lookup is built).
class Rewards final : public ZK::AssetCollection<ZK::RewardID, RewardAsset, Rewards> {
 public:
  static constexpr const char* LOG_CATEGORY = "Rewards";

  template <class V>
  void Fields(V& v) {
    AssetCollection::Fields(v);
  }
};

}  // namespace flipride
