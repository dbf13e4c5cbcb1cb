#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace ZK {

// Programming errors of the framework: a bad argument, named.
class ArgumentException : public std::invalid_argument {
 public:
  ArgumentException(std::string message, std::string paramName)
      : std::invalid_argument(Compose(message, paramName)),
        message_(std::move(message)),
        paramName_(std::move(paramName)) {}

  const std::string& ParamName() const { return paramName_; }
  // The message without the parameter note.
  const std::string& Message() const { return message_; }

 protected:
  ArgumentException(std::string message, std::string paramName, const std::string& what)
      : std::invalid_argument(what), message_(std::move(message)), paramName_(std::move(paramName)) {}

  static std::string Compose(const std::string& message, const std::string& paramName) {
    return paramName.empty() ? message : message + " (Parameter '" + paramName + "')";
  }

 private:
  std::string message_;
  std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string paramName)
      : ArgumentException("Value cannot be null.", std::move(paramName)) {}
};

// Carries the value that was out of range as text.
class ArgumentOutOfRangeException : public ArgumentException {
 public:
  ArgumentOutOfRangeException(std::string paramName, std::string actualValue, std::string message)
      : ArgumentException(
            message, paramName,
            Compose(message, paramName) + (actualValue.empty() ? "" : "\nActual value was " + actualValue + ".")),
        actualValue_(std::move(actualValue)) {}

  const std::string& ActualValue() const { return actualValue_; }

 private:
  std::string actualValue_;
};

// A case the code was never written for.
class NotImplementedException : public std::logic_error {
 public:
  explicit NotImplementedException(const std::string& message) : std::logic_error(message) {}
};

// A call that the object's state does not allow.
class InvalidOperationException : public std::logic_error {
 public:
  explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

// An operation the object does not offer for its current kind or mode.
class NotSupportedException : public std::logic_error {
 public:
  explicit NotSupportedException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace ZK
