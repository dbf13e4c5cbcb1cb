#pragma once

#include <cstdint>

#include "core/events/EventAction.h"
#include "engine/asset/Fields.h"

namespace flipride {

enum class UnlockTypeEnum : std::int32_t { Invalid = 0, World = 1 };

ENGINE_ENUM_NAMES(UnlockTypeEnum, Invalid, World)

struct UnlockRewardDataType {
  UnlockTypeEnum unlockType = UnlockTypeEnum::Invalid;
  std::int32_t worldID = 0;
  std::int32_t slotID = 0;
};

// Unlock rewards (worlds): every grant is announced here.
class UnlockRewardAsset {
 public:
  static inline ZK::EventActionOf<UnlockRewardDataType> UnlockRewardGiven;
};

}  // namespace flipride
