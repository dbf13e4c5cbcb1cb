#pragma once

#include <exception>
#include <string_view>

namespace engine {
class Object;

namespace detail {
// The object model's own error and warning lines, sent to the platform log.
void LogError(std::string_view message, const Object* context = nullptr);
void LogWarning(std::string_view message, const Object* context = nullptr);
// A callback's exception, with where it happened.
void LogCallbackException(const char* callback, const Object* context, std::exception_ptr error);
}  // namespace detail
}  // namespace engine
