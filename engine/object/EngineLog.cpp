/*
 * Passes the object model's messages to Debug, and rethrows a captured exception to learn its
 * type: a std::exception goes to LogException whole, while a thrown value of another type becomes
 * a line naming just the callback.
 */
#include "engine/object/EngineLog.h"

#include <string>

#include "engine/object/Object.h"
#include "engine/platform/Log.h"

namespace engine::detail {

void LogError(std::string_view message, const Object* context) { Debug::Log(LogType::Error, message, context); }

void LogWarning(std::string_view message, const Object* context) { Debug::Log(LogType::Warning, message, context); }

void LogCallbackException(const char* callback, const Object* context, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Debug::LogException(e, context);
  } catch (...) {
    Debug::Log(LogType::Exception, std::string("Unknown exception in ") + callback, context);
  }
}

}  // namespace engine::detail
