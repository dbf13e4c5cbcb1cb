#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

// Why a run ended. The frame touching the road ends a run with Obstacle;
// FloorImpact is kept for its number only.
enum class DeathReason : std::int32_t {
  None = 0,
  Obstacle = 1,
  OutOfBounds = 2,
  FloorImpact = 3,
  RunCancel = 4,
  RunReset = 5,
  TutorialFailure = 6,
  OutOfTime = 7,
};

ENGINE_ENUM_NAMES(DeathReason, None, Obstacle, OutOfBounds, FloorImpact, RunCancel, RunReset, TutorialFailure,
                  OutOfTime)

}  // namespace flipride
