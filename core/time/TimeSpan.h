#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZK {

// A signed duration in 100 ns ticks. Arithmetic that leaves the 64-bit range
// throws std::overflow_error.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

  static const TimeSpan Zero;
  static const TimeSpan MaxValue;
  static const TimeSpan MinValue;

  constexpr TimeSpan() noexcept = default;
  constexpr explicit TimeSpan(std::int64_t ticks) noexcept : ticks_(ticks) {}
  TimeSpan(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);
  TimeSpan(std::int32_t days, std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
           std::int32_t milliseconds = 0);

  // Rounded to the nearest whole millisecond, halves away from zero. NaN
  // throws std::invalid_argument, a value out of range std::overflow_error.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);
  static constexpr TimeSpan FromTicks(std::int64_t ticks) noexcept { return TimeSpan(ticks); }

  constexpr std::int64_t Ticks() const noexcept { return ticks_; }
  // Components carry the sign of the duration.
  constexpr std::int32_t Days() const noexcept { return static_cast<std::int32_t>(ticks_ / TicksPerDay); }
  constexpr std::int32_t Hours() const noexcept { return static_cast<std::int32_t>(ticks_ / TicksPerHour % 24); }
  constexpr std::int32_t Minutes() const noexcept { return static_cast<std::int32_t>(ticks_ / TicksPerMinute % 60); }
  constexpr std::int32_t Seconds() const noexcept { return static_cast<std::int32_t>(ticks_ / TicksPerSecond % 60); }
  constexpr std::int32_t Milliseconds() const noexcept {
    return static_cast<std::int32_t>(ticks_ / TicksPerMillisecond % 1000);
  }

  double TotalDays() const noexcept { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const noexcept { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const noexcept { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const noexcept { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const noexcept { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  TimeSpan Add(TimeSpan other) const;
  TimeSpan Subtract(TimeSpan other) const;
  TimeSpan Negate() const;                 // MinValue cannot be negated
  TimeSpan Duration() const;               // absolute value
  TimeSpan Multiply(double factor) const;  // NaN throws std::invalid_argument
  TimeSpan Divide(double divisor) const;   // NaN (0/0 included) throws std::invalid_argument
  double Divide(TimeSpan divisor) const;

  TimeSpan operator+(TimeSpan other) const { return Add(other); }
  TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
  TimeSpan operator-() const { return Negate(); }
  TimeSpan operator+() const { return *this; }
  TimeSpan operator*(double factor) const { return Multiply(factor); }
  friend TimeSpan operator*(double factor, TimeSpan span) { return span.Multiply(factor); }
  TimeSpan operator/(double divisor) const { return Divide(divisor); }
  double operator/(TimeSpan divisor) const { return Divide(divisor); }
  TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
  TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }

  constexpr auto operator<=>(const TimeSpan&) const noexcept = default;
  constexpr bool operator==(const TimeSpan&) const noexcept = default;
  constexpr std::int32_t CompareTo(TimeSpan other) const noexcept {
    return ticks_ < other.ticks_ ? -1 : ticks_ > other.ticks_ ? 1 : 0;
  }

  // The constant form "c": [-][d.]hh:mm:ss[.fffffff].
  std::string ToString() const;
  // "c", "t", "T", "g", "G" or a custom format ("hh\\:mm", "mm\\:ss", "%d");
  // a bad format throws ZK::FormatException.
  std::string ToString(std::string_view format) const;

  // Reads the constant form and its shorter variants: [-][d.]h:mm[:ss[.f...]]
  // or [-]d. Throws ZK::FormatException naming the text, std::overflow_error
  // when a component is out of range.
  static TimeSpan Parse(std::string_view text);
  static bool TryParse(std::string_view text, TimeSpan& result) noexcept;

 private:
  std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

}  // namespace ZK
