#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

// Only Normal chunks take part in random and difficulty-driven choice; a
// Start chunk opens an endless strip; a level's collection is laid out whole
// whatever the types.
enum class ChunkType : std::int32_t {
  Normal = 0,
  Start = 1,
  Finish = 2,
  Special = 3,
};

ENGINE_ENUM_NAMES(ChunkType, Normal, Start, Finish, Special)

}  // namespace flipride
