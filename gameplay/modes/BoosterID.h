#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

// The run boosters; a booster's card id is 40000 plus its value.
enum class BoosterID : std::int32_t {
  Invalid = -1,
  SoftGemDoubler = 0,
};
ENGINE_ENUM_NAMES(BoosterID, Invalid, SoftGemDoubler)

}  // namespace flipride
