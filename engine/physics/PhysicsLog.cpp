/*
 * Puts the physics tag in front of a message and passes it to the engine log at error or warning
 * level, and formats floats for such messages.
 */
#include "engine/physics/PhysicsLog.h"

#include <cstdio>
#include <string>

#include "engine/platform/Log.h"

namespace engine::physics2d {
namespace {

void Write(LogType type, std::string_view message) {
  std::string line = "[GAME][Physics] ";
  line.append(message);
  Debug::Log(type, line);
}

}  // namespace

void LogError(std::string_view message) { Write(LogType::Error, message); }
void LogWarning(std::string_view message) { Write(LogType::Warning, message); }

std::string Num(float v) {
  char buf[32];
  // Keeps at most six significant digits, so 0.1f reads 0.1.
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

}  // namespace engine::physics2d
