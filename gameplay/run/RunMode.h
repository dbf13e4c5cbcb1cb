#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

// The kind of ride. Distinct bits, but always compared for equality.
enum class RunMode : std::int32_t {
  Endless = 1,
  TimedLevel = 2,
  SeededEndless = 4,
  Bonus = 8,
  ScoreShowdownEndless = 16,
};

ENGINE_ENUM_NAMES(RunMode, Endless, TimedLevel, SeededEndless, Bonus, ScoreShowdownEndless)

}  // namespace flipride
