#pragma once

#include <cstdint>

#include "engine/asset/Fields.h"

namespace flipride {

// The revive popup's answer.
enum class RevivalState : std::int32_t {
  Prompt = 0,
  Success = 1,
  Cancelled = 2,
  Timeout = 3,
};

ENGINE_ENUM_NAMES(RevivalState, Prompt, Success, Cancelled, Timeout)

}  // namespace flipride
