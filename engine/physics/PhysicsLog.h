#pragma once

#include <string>
#include <string_view>

namespace engine::physics2d {

// Error and warning lines of the physics layer, tagged "[GAME][Physics]".
void LogError(std::string_view message);
void LogWarning(std::string_view message);

// Short text of a float for log lines.
std::string Num(float v);

}  // namespace engine::physics2d
