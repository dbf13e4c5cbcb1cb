#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

namespace ZK {

// A format text or format item that cannot be expanded.
class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
template <class T>
concept HasMemberToString = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFreeToString = requires(const T& v) {
  { ToString(v) } -> std::convertible_to<std::string>;
};
}  // namespace detail

// One argument of the formatter. It borrows text it is given and lives for
// one call: build it in the argument list, never keep it.
class FormatArg {
 public:
  enum class Type { Null, Int, UInt, Double, Float, Bool, String, DateTime, TimeSpan };

  FormatArg() noexcept = default;
  FormatArg(std::nullptr_t) noexcept {}
  FormatArg(bool value) noexcept : type_(Type::Bool), int_(value ? 1 : 0) {}
  FormatArg(char value) : type_(Type::String), owned_(1, value) { text_ = owned_; }
  template <std::signed_integral T>
  requires(!std::same_as<T, char> && !std::same_as<T, bool>) FormatArg(T value)
  noexcept : type_(Type::Int), size_(sizeof(T)), int_(value) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, char> && !std::same_as<T, bool>) FormatArg(T value)
  noexcept : type_(Type::UInt), size_(sizeof(T)), uint_(value) {}
  FormatArg(double value) noexcept : type_(Type::Double), double_(value) {}
  FormatArg(float value) noexcept : type_(Type::Float), double_(value) {}
  FormatArg(const char* value) noexcept : type_(value ? Type::String : Type::Null), text_(value ? value : "") {}
  FormatArg(std::string_view value) noexcept : type_(Type::String), text_(value) {}
  FormatArg(const std::string& value) noexcept : type_(Type::String), text_(value) {}
  FormatArg(const DateTime& value) noexcept : type_(Type::DateTime), dateTime_(value) {}
  FormatArg(const TimeSpan& value) noexcept : type_(Type::TimeSpan), timeSpan_(value) {}
  // Anything with a ToString(), as a member or found next to its type.
  template <class T>
  requires(detail::HasMemberToString<T> && !std::is_arithmetic_v<T>) FormatArg(const T& value)
      : type_(Type::String), owned_(value.ToString()) {
    text_ = owned_;
  }
  template <class T>
  requires(detail::HasFreeToString<T> && !detail::HasMemberToString<T> && !std::is_arithmetic_v<T> &&
           !std::is_same_v<T, DateTime> && !std::is_same_v<T, TimeSpan>) FormatArg(const T& value)
      : type_(Type::String), owned_(ToString(value)) {
    text_ = owned_;
  }

  FormatArg(const FormatArg& other) : FormatArg() { *this = other; }
  FormatArg& operator=(const FormatArg& other);

  Type type() const noexcept { return type_; }

 private:
  friend std::string FormatValue(const FormatArg& value, std::string_view format);

  Type type_ = Type::Null;
  std::uint8_t size_ = 8;  // bytes of the integer type, for hexadecimal
  std::int64_t int_ = 0;
  std::uint64_t uint_ = 0;
  double double_ = 0.0;
  std::string_view text_;
  std::string owned_;
  DateTime dateTime_;
  TimeSpan timeSpan_;
};

// The composite format of the platform, always in the invariant culture:
// "{index[,alignment][:format]}", "{{" and "}}" for braces. Numbers take the
// standard formats (C, D, E, F, G, N, P, R, X with an optional precision)
// and custom ones ("0.##", "#,0.00", "00", "0%", "0.0E+0", sections with
// ';'); rounding is half away from zero on the exact value. Dates and
// durations take their own formats (see DateTime::ToString and
// TimeSpan::ToString). Throws FormatException with the platform's message
// for a malformed format or an index past the arguments.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatArgs(format, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatArgs(format, std::span<const FormatArg>(list, sizeof...(Args)));
  }
}

// One value as "{0:format}" writes it (an empty format is the default text).
std::string FormatValue(const FormatArg& value, std::string_view format = {});

// The messages of the platform's failures.
inline constexpr const char* kFormatErrorMessage = "Input string was not in a correct format.";
inline constexpr const char* kFormatIndexMessage =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
inline constexpr const char* kFormatSpecifierMessage = "Format specifier was invalid.";

}  // namespace ZK
