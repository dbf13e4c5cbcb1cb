#pragma once

#include <stdexcept>
#include <string>

namespace ZK {

// Programming errors of the framework; each carries only a message.

class NoDataException : public std::runtime_error {
 public:
  NoDataException() : std::runtime_error("No data.") {}
  explicit NoDataException(const std::string& message) : std::runtime_error(message) {}
};

// Thrown by a service used before its saved data exists; the message is the
// service's save key.
class NotInitializedException : public std::runtime_error {
 public:
  explicit NotInitializedException(const std::string& message) : std::runtime_error(message) {}
};

class VersionMismatchException : public std::runtime_error {
 public:
  VersionMismatchException() : std::runtime_error("Version mismatch.") {}
  explicit VersionMismatchException(const std::string& message) : std::runtime_error(message) {}
};

// A service that failed its Initialize(); the service's own exception is
// nested inside (std::rethrow_if_nested).
class ServiceInitializationException : public std::runtime_error {
 public:
  explicit ServiceInitializationException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ZK
