#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/TimeSpan.h"

namespace ZK {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

// A point in time: 100 ns ticks from 0001-01-01 00:00 (proleptic Gregorian)
// with a kind. Comparisons and differences look at the ticks alone, never at
// the kind. A value outside 0001-01-01 .. 9999-12-31 throws
// std::out_of_range; bad text to Parse throws ZK::FormatException.
class DateTime {
 public:
  static constexpr std::int64_t MinTicks = 0;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
  // Ticks of 1970-01-01 00:00.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  static const DateTime MinValue;
  static const DateTime MaxValue;
  static const DateTime UnixEpoch;  // kind UTC

  constexpr DateTime() noexcept = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(std::int32_t year, std::int32_t month, std::int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
           std::int32_t second, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
           std::int32_t second, std::int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime UtcNow();
  static DateTime Now();    // kind Local, in the system time zone
  static DateTime Today();  // Now().Date()
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) noexcept;

  static bool IsLeapYear(std::int32_t year);
  static std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);

  constexpr std::int64_t Ticks() const noexcept { return ticks_; }
  constexpr DateTimeKind Kind() const noexcept { return kind_; }
  std::int32_t Year() const noexcept;
  std::int32_t Month() const noexcept;
  std::int32_t Day() const noexcept;
  std::int32_t Hour() const noexcept;
  std::int32_t Minute() const noexcept;
  std::int32_t Second() const noexcept;
  std::int32_t Millisecond() const noexcept;
  ZK::DayOfWeek DayOfWeek() const noexcept;
  std::int32_t DayOfYear() const noexcept;  // 1..366
  DateTime Date() const noexcept;           // midnight of the day, same kind
  TimeSpan TimeOfDay() const noexcept;

  DateTime Add(TimeSpan value) const;
  DateTime AddTicks(std::int64_t value) const;
  // Add that stops at MinValue or MaxValue instead of throwing: for spans
  // that come from configuration or saves.
  DateTime AddClamped(TimeSpan value) const noexcept;
  // Fractional amounts are rounded to the nearest millisecond, halves away
  // from zero.
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // The day is clamped to the length of the target month.
  DateTime AddMonths(std::int32_t months) const;
  DateTime AddYears(std::int32_t years) const;
  DateTime Subtract(TimeSpan value) const;
  TimeSpan Subtract(DateTime value) const noexcept;

  DateTime operator+(TimeSpan value) const { return Add(value); }
  DateTime operator-(TimeSpan value) const { return Subtract(value); }
  TimeSpan operator-(DateTime value) const noexcept { return Subtract(value); }
  DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
  DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }

  constexpr bool operator==(const DateTime& other) const noexcept { return ticks_ == other.ticks_; }
  constexpr std::strong_ordering operator<=>(const DateTime& other) const noexcept { return ticks_ <=> other.ticks_; }
  constexpr std::int32_t CompareTo(DateTime other) const noexcept {
    return ticks_ < other.ticks_ ? -1 : ticks_ > other.ticks_ ? 1 : 0;
  }

  // Local goes through the system time zone; a UTC value stays, and an
  // unspecified value is taken as local (ToUniversalTime) or as UTC
  // (ToLocalTime). Results past the range are clamped to MinValue/MaxValue.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  // The system time zone's offset from UTC at the UTC instant `utc`.
  static TimeSpan LocalUtcOffset(DateTime utc);

  // Kind in the top two bits. UTC: ticks | 1 << 62. Local: the instant's UTC
  // ticks | 2 << 62 (a UTC tick count below zero wraps by 1 << 62), so it reads
  // back as the same instant in whatever zone is current. Unspecified: ticks.
  std::int64_t ToBinary() const;
  // Throws std::invalid_argument for a value whose ticks are out of range.
  static DateTime FromBinary(std::int64_t data);

  // Unix time of the instant; Local is converted, Unspecified is taken as UTC.
  std::int64_t ToUnixTimeSeconds() const;
  std::int64_t ToUnixTimeMilliseconds() const;
  static DateTime FromUnixTimeSeconds(std::int64_t seconds);            // kind UTC
  static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);  // kind UTC

  // "G" in the invariant culture: "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  // A standard format ("o", "s", "u", "d", "G", ...) or a custom one
  // ("HH:mm", "dd", "yyyy-MM-dd"); a bad format throws ZK::FormatException.
  std::string ToString(std::string_view format) const;

  // ISO 8601 as "o" and "s" write it (date alone, minutes, seconds and up to
  // seven fraction digits, then "Z", an offset or nothing) and the invariant
  // "MM/dd/yyyy[ HH:mm[:ss]]". "Z" gives UTC, an offset gives Local (the
  // instant in the system zone), neither gives Unspecified, so "o" text reads
  // back to the same ticks and kind.
  static DateTime Parse(std::string_view text);
  static bool TryParse(std::string_view text, DateTime& result) noexcept;

 private:
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind, int /*unchecked*/) noexcept : ticks_(ticks), kind_(kind) {}

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc, 0};

const char* ToString(DateTimeKind kind);
const char* ToString(ZK::DayOfWeek day);

}  // namespace ZK
