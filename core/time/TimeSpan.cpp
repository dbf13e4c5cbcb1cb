/*
 * Holds a duration as a 64-bit count of ticks and converts, calculates and parses with it.
 * Factories taking a double go through Interval, which works in whole milliseconds, while scaling
 * goes through FromDoubleTicks and keeps single ticks. Results outside the range raise
 * std::overflow_error and NaN arguments raise std::invalid_argument. Parse and TryParse share
 * ParseSpan and differ in how they report a failure.
 */
#include "core/time/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/util/Format.h"

namespace ZK {
namespace {

constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";
constexpr const char* kNaN = "TimeSpan does not accept floating point Not-a-Number values.";
// Division rounds towards zero, so a millisecond count within these two limits can be multiplied
// back to ticks without overflow.
constexpr std::int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;
// 2^63 as a double: every double at or beyond it is out of the tick range.
constexpr double kTickLimit = 9223372036854775808.0;

// Rounds to whole milliseconds, halves away from zero: 1.5 ms becomes 2 ms, or 20,000 ticks.
TimeSpan Interval(double value, double scale) {
  if (std::isnan(value)) throw std::invalid_argument(kNaN);
  const double millis = std::round(value * scale);
  // Must come before the cast, which is undefined for a double outside the 64-bit range.
  // Infinities fail the test as well.
  if (!(millis <= static_cast<double>(kMaxMilliseconds) && millis >= static_cast<double>(kMinMilliseconds))) {
    throw std::overflow_error(kTooLong);
  }
  return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

TimeSpan FromDoubleTicks(double ticks) {
  if (std::isnan(ticks)) throw std::invalid_argument(kNaN);
  // The upper bound is strict because 2^63 itself does not fit, whereas -2^63 is the smallest
  // valid tick count.
  if (!(ticks < kTickLimit && ticks >= -kTickLimit)) throw std::overflow_error(kTooLong);
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Moves pos past a run of digits and fails when there are none or more than maxDigits. The limit
// keeps value far from overflow; after a failure pos and value are left midway, so callers give up
// at once.
bool ReadNumber(std::string_view text, std::size_t& pos, std::int64_t& value, int maxDigits) {
  const std::size_t start = pos;
  value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    if (static_cast<int>(pos - start) >= maxDigits) return false;
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos > start;
}

enum class ParseResult { Ok, BadFormat, Overflow };

// Separates text of the wrong shape from well-formed text with a part out of range, and writes
// result only for Ok.
ParseResult ParseSpan(std::string_view text, TimeSpan& result) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && text[pos] == '-') {
    negative = true;
    ++pos;
  }
  std::int64_t first = 0;
  if (!ReadNumber(text, pos, first, 8)) return ParseResult::BadFormat;
  std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  if (pos == text.size()) {
    // A lone number means days, so "7" is a week.
    days = first;
  } else {
    // [d.]h:mm[:ss][.f] or d:h:mm:ss[.f]
    bool dayDot = false;
    if (text[pos] == '.') {
      dayDot = true;
      days = first;
      ++pos;
      if (!ReadNumber(text, pos, hours, 2)) return ParseResult::BadFormat;
    } else {
      hours = first;
    }
    std::int64_t rest[3] = {0, 0, 0};
    int count = 0;
    while (pos < text.size() && text[pos] == ':' && count < 3) {
      ++pos;
      if (!ReadNumber(text, pos, rest[count], 2)) return ParseResult::BadFormat;
      ++count;
    }
    // At least one colon is needed here, which refuses "1.02", and days given with a dot leave
    // room for only two more colons.
    if (count == 0 || (dayDot && count > 2)) return ParseResult::BadFormat;
    // With four numbers the first one was days after all, so everything moves up: "1:02:03:04" had
    // hours = 1 and ends as 1 day, 02:03:04.
    if (count == 3) {
      days = hours;
      hours = rest[0];
      minutes = rest[1];
      seconds = rest[2];
    } else {
      minutes = rest[0];
      seconds = rest[1];
    }
    const bool hasSeconds = count >= 2;
    if (pos < text.size() && text[pos] == '.') {
      if (!hasSeconds) return ParseResult::BadFormat;
      ++pos;
      const std::size_t start = pos;
      if (!ReadNumber(text, pos, fraction, 7)) return ParseResult::BadFormat;
      // Scales the digits to seven places, the size of a tick: ".5" is read as 5 and multiplied by
      // ten six times, giving 5,000,000 ticks or half a second.
      for (std::size_t k = pos - start; k < 7; ++k) fraction *= 10;
    }
    if (pos != text.size()) return ParseResult::BadFormat;
  }
  // The shape was right, so "24:00" reports Overflow and not BadFormat.
  if (hours > 23 || minutes > 59 || seconds > 59) return ParseResult::Overflow;
  const std::int64_t magnitude = ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
  if (magnitude > INT64_MAX / TimeSpan::TicksPerSecond) return ParseResult::Overflow;
  const std::int64_t ticks = magnitude * TimeSpan::TicksPerSecond + fraction;
  result = TimeSpan(negative ? -ticks : ticks);
  return ParseResult::Ok;
}

}  // namespace

// Parts are summed, not limited to their usual range: 0 hours and 90 minutes make an hour and a
// half.
TimeSpan::TimeSpan(std::int32_t hours, std::int32_t minutes, std::int32_t seconds)
    : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(std::int32_t days, std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                   std::int32_t milliseconds) {
  // No product of 32-bit parts can leave the 64-bit range here.
  const std::int64_t totalMilliseconds =
      ((static_cast<std::int64_t>(days) * 3600 * 24 + static_cast<std::int64_t>(hours) * 3600 +
        static_cast<std::int64_t>(minutes) * 60 + seconds) *
       1000) +
      milliseconds;
  if (totalMilliseconds > kMaxMilliseconds || totalMilliseconds < kMinMilliseconds) {
    throw std::overflow_error(kTooLong);
  }
  ticks_ = totalMilliseconds * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

TimeSpan TimeSpan::Add(TimeSpan other) const {
  std::int64_t sum = 0;
  // The built-in reports a wrap, where a plain signed addition would be undefined.
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) throw std::overflow_error(kTooLong);
  return TimeSpan(sum);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) throw std::overflow_error(kTooLong);
  return TimeSpan(difference);
}

TimeSpan TimeSpan::Negate() const {
  // The smallest value has no positive counterpart in 64 bits.
  if (ticks_ == INT64_MIN)
    throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
  if (ticks_ == INT64_MIN) {
    throw std::overflow_error(
        "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
        "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
  }
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Multiply(double factor) const {
  if (std::isnan(factor)) throw std::invalid_argument(kNaN);
  // A double holds 53 bits, so beyond 2^53 ticks, about 28.5 years, the last ticks may be lost.
  return FromDoubleTicks(std::round(static_cast<double>(ticks_) * factor));
}

TimeSpan TimeSpan::Divide(double divisor) const {
  if (std::isnan(divisor)) throw std::invalid_argument(kNaN);
  // Dividing by zero gives infinity and ends as an overflow error, except for a zero duration,
  // where the result is NaN and an invalid argument.
  return FromDoubleTicks(std::round(static_cast<double>(ticks_) / divisor));
}

// The ratio of two durations: 90 minutes by one hour is 1.5. A zero divisor does not throw but
// yields infinity or NaN.
double TimeSpan::Divide(TimeSpan divisor) const {
  return static_cast<double>(ticks_) / static_cast<double>(divisor.ticks_);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  TimeSpan result;
  switch (ParseSpan(text, result)) {
    case ParseResult::Ok:
      return result;
    case ParseResult::Overflow:
      throw std::overflow_error("The TimeSpan string '" + std::string(text) +
                                "' could not be parsed because at least one of the numeric components is out of "
                                "range or contains too many digits.");
    case ParseResult::BadFormat:
      break;
  }
  throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) noexcept {
  // Parsing into a local leaves the caller's result untouched on failure.
  TimeSpan parsed;
  if (ParseSpan(text, parsed) != ParseResult::Ok) return false;
  result = parsed;
  return true;
}

}  // namespace ZK
