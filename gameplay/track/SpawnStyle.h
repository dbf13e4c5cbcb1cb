#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

// Endless: chunks are chosen and spawned as the bike advances. FixedChunk:
// every chunk of the collection is laid out at once, in list order.
enum class SpawnStyle : std::int32_t {
  Endless = 0,
  FixedChunk = 1,
};

ENGINE_ENUM_NAMES(SpawnStyle, Endless, FixedChunk)

}  // namespace flipride
