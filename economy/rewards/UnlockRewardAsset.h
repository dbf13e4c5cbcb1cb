#pragma once

#include <cstdint>
#include <string>

#include "core/events/EventAction.h"
#include "economy/rewards/GameRewardAsset.h"
#include "engine/asset/Fields.h"

namespace flipride {

enum class UnlockTypeEnum : std::int32_t { Invalid = 0, World = 1 };

ENGINE_ENUM_NAMES(UnlockTypeEnum, Invalid, World)

struct UnlockRewardDataType {
  UnlockTypeEnum unlockType = UnlockTypeEnum::Invalid;
  std::int32_t worldID = 0;
  std::int32_t slotID = 0;

  bool operator==(const UnlockRewardDataType&) const = default;
  bool ShowWorld() const { return unlockType == UnlockTypeEnum::World; }
  bool ShowSlot() const { return false; }
};

// "UnlockReward": announces what the extra data unlocks (the world manager
// unlocks worlds up to worldID). Malformed text announces zeros, which no
// listener acts on.
class UnlockRewardAsset : public GameRewardAsset {
 public:
  static inline ZK::EventActionOf<UnlockRewardDataType> UnlockRewardGiven;

  template <class V>
  void Fields(V& v) {
    GameRewardAsset::Fields(v);
  }

  std::string UniqueName() const override { return "UnlockReward"; }
  void OnGain(std::uint32_t amount, const std::string& source, const std::string& additionalInfo) override;
  // The parsed extra text; zeros when it does not parse.
  static UnlockRewardDataType GetExtraData(const std::string& text);
};

}  // namespace flipride
