#pragma once

#include <cstdint>

#include "gameplay/player/JumpData.h"

namespace flipride {

// A scored jump: the landed jump and its points as computed at landing,
// before the chunk's limit.
struct JumpScoreData {
  JumpData jumpData;
  std::int32_t score = 0;

  JumpScoreData() = default;
  JumpScoreData(JumpData data, std::int32_t jumpScore) : jumpData(std::move(data)), score(jumpScore) {}
};

}  // namespace flipride
