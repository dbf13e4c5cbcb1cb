#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

// The kinds of game events; the name is the second part of the game-event
// analytics events ("EventNew:ScoreShowdown:<id>").
enum class GameEventType : std::int32_t {
  Invalid = 0,
  ScoreShowdown = 1,
  Level = 2,
};
ENGINE_ENUM_NAMES(GameEventType, Invalid, ScoreShowdown, Level)

}  // namespace flipride
