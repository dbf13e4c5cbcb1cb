#pragma once

#include <string_view>

#include "engine/platform/Log.h"

namespace engine {

// One line without a stack trace, for faults outside the program (a full
// disk, a missing file) where the call stack tells the reader nothing.
void LogLine(LogType type, std::string_view message);

}  // namespace engine
