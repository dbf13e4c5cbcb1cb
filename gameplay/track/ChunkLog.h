#pragma once

#include <string_view>

#include "core/log/DevLog.h"
#include "engine/platform/Log.h"

namespace flipride {

// A tagged warning of the chunk managers that reaches the platform log:
// DevLog drops warnings, and these tell whoever authors a collection that it
// is too small for what the road asks of it (a repeat, a missing difficulty).
template <class... Args>
void LogChunkWarning(std::string_view category, std::string_view format, const Args&... args) {
  engine::Debug::LogWarning(ZK::DevLog::BuildTag(category) + " " + ZK::DevLog::FormatSafely(format, args...));
}

}  // namespace flipride
