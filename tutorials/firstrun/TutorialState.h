/*
 * Gives tutorial progress four fixed numeric states.
 */
#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

enum class TutorialState : std::int32_t {
  NotStarted = 0,
  Completed = 1,
  Skipped = 2,
  // Sits above Completed (3 > 1), so numeric order is not progress.
  Started = 3,
};

ENGINE_ENUM_NAMES(TutorialState, NotStarted, Completed, Skipped, Started)

}  // namespace flipride
