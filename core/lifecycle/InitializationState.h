/*
 * Gives the stages of the core's life fixed 32-bit numbers; a new stage must also join the name
 * list below.
 */
#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace ZK {

enum class InitializationState : std::int32_t {
  NotInitialized = 0,
  Initializing = 1,
  Restarting = 2,
  Initialized = 3,
  ShuttingDown = 4,
  ShutDown = 5,
};

ENGINE_ENUM_NAMES(InitializationState, NotInitialized, Initializing, Restarting, Initialized, ShuttingDown, ShutDown)

}  // namespace ZK
