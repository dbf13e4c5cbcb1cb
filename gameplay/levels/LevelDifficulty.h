#pragma once

#include <cstdint>

#include "core/util/InspectorSerializedDictionary.h"
#include "engine/asset/Fields.h"

namespace flipride {

enum class LevelDifficulty : std::int32_t {
  Easy = 0,
  Medium = 1,
  Hard = 2,
  Extreme = 3,
};

ENGINE_ENUM_NAMES(LevelDifficulty, Easy, Medium, Hard, Extreme)

// A level's time limit in seconds for each difficulty it can be played at.
struct LevelDifficultyTime : ZK::InspectorSerializedDictionary<LevelDifficulty, float> {};

}  // namespace flipride
