/*
 * Names the possible outcomes of a run, with fixed numeric values.
 */
#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

enum class EndState : std::int32_t {
  None = 0,
  Victory = 1,
  Defeat = 2,
};

ENGINE_ENUM_NAMES(EndState, None, Victory, Defeat)

}  // namespace flipride
