/*
 * Keeps a date and time as a count of 100-nanosecond ticks from 0001-01-01 plus a kind: UTC, local
 * or unspecified. Calendar fields become ticks through DateToTicks and TimeToTicks, and come back
 * through SplitDate or plain division. Conversions between UTC and local time look up the system
 * zone's offset with localtime_r, so their results depend on the machine's zone. Arithmetic
 * ignores the kind but passes it on, and throws when the result leaves the range, while AddClamped
 * and the zone conversions stop at its ends.
 */
#include "core/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "core/time/DateTimeCalendar.h"

namespace ZK {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t kTicksPerMillisecond = TimeSpan::TicksPerMillisecond;
// Days from 0001-01-01 to 10000-01-01: 9999 * 365 + 2499 - 99 + 24.
constexpr std::int64_t kDaysTo10000 = 3'652'059;
constexpr std::int64_t kMaxMillis = kDaysTo10000 * 86'400'000;
constexpr std::int64_t kUnixEpochSeconds = DateTime::UnixEpochTicks / kTicksPerSecond;
// ToBinary keeps the kind in the top two bits. The ticks of year 9999 are about 3.16e18, below
// 2^62, so the two never overlap.
constexpr std::uint64_t kKindUtc = 0x4000000000000000ULL;
constexpr std::uint64_t kKindLocal = 0x8000000000000000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
constexpr std::int64_t kTicksCeiling = 0x4000000000000000LL;

// Days of the year before each month. Neighbouring entries differ by a month's length: 59 - 31 =
// 28 for February.
constexpr std::int32_t kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::int32_t kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr const char* kBadDate = "Year, Month, and Day parameters describe an un-representable DateTime.";
constexpr const char* kBadTime = "Hour, Minute, and Second parameters describe an un-representable DateTime.";
constexpr const char* kBadTicks = "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.";
constexpr const char* kBadAdd = "The added or subtracted value results in an un-representable DateTime.";

bool LeapYear(std::int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::int64_t ClampTicks(std::int64_t ticks) {
  return ticks < DateTime::MinTicks ? DateTime::MinTicks : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Offset of the system zone at a Unix second.
std::int64_t LocalOffsetSeconds(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // If the lookup fails, local time is taken to equal UTC.
  if (localtime_r(&t, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

}  // namespace

namespace detail {

std::int64_t DateToTicks(std::int32_t year, std::int32_t month, std::int32_t day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range(kBadDate);
  const std::int32_t* days = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > days[month] - days[month - 1]) throw std::out_of_range(kBadDate);
  const std::int64_t y = year - 1;
  // Whole years before this one, with their leap days, then the days before this month and day.
  // For 2000-03-01: 729,635 + 499 - 19 + 4 + 60 = 730,179.
  const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * kTicksPerDay;
}

std::int64_t TimeToTicks(std::int32_t hour, std::int32_t minute, std::int32_t second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw std::out_of_range(kBadTime);
  }
  return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
}

DateParts SplitDate(std::int64_t ticks) {
  // Peels off cycles of 400, 100, 4 and 1 years, largest first, each leaving the day number within
  // the cycle.
  std::int32_t n = static_cast<std::int32_t>(ticks / kTicksPerDay);
  const std::int32_t y400 = n / 146'097;
  n -= y400 * 146'097;
  std::int32_t y100 = n / 36'524;
  // The last day of a 400-year cycle divides out to a fifth century, and the last day of a leap
  // year to a fifth year; both are held at 3. 2000-12-31 meets both: 146,096 / 36,524 = 4, and
  // later 1460 / 365 = 4, leaving n = 365, the 366th day.
  if (y100 == 4) y100 = 3;
  n -= y100 * 36'524;
  const std::int32_t y4 = n / 1461;
  n -= y4 * 1461;
  std::int32_t y1 = n / 365;
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  DateParts parts{};
  parts.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  parts.dayOfYear = n + 1;
  // Every fourth year is a leap year except the one that ends a century, unless that is the fourth
  // century: 1900 has y4 = 24 and y100 = 2, so it is not.
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const std::int32_t* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  // No month is longer than 32 days, so this guess is never too high and the loop only has to step
  // up. In a common year day 59 starts at month 2 and moves to 3, giving 1 March.
  std::int32_t m = (n >> 5) + 1;
  while (n >= days[m]) ++m;
  parts.month = m;
  parts.day = n - days[m - 1] + 1;
  return parts;
}

std::int64_t LocalOffsetTicksAtUtc(std::int64_t utcTicks) {
  // Division truncates toward zero, so instants before 1970 are moved down a second: half a second
  // before the epoch gives -1, not 0.
  const std::int64_t seconds =
      (utcTicks - DateTime::UnixEpochTicks) / kTicksPerSecond - (utcTicks < DateTime::UnixEpochTicks ? 1 : 0);
  return LocalOffsetSeconds(seconds) * kTicksPerSecond;
}

// UTC ticks of a local wall-clock time; the offset is taken at the instant
// the wall clock shows, checked once more across a zone change.
std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
  // The first offset reads the wall clock as if it were UTC, which can fall on the wrong side of a
  // zone change. If a zone goes from +1 to +2 at 01:00 UTC, local 01:30 first finds +2; the second
  // lookup, at 23:30 UTC, finds +1 and gives 00:30 UTC.
  const std::int64_t first = LocalOffsetTicksAtUtc(localTicks);
  const std::int64_t second = LocalOffsetTicksAtUtc(localTicks - first);
  return localTicks - second;
}

}  // namespace detail

using detail::DateParts;
using detail::DateToTicks;
using detail::LocalOffsetTicksAtUtc;
using detail::LocalToUtcTicks;
using detail::SplitDate;
using detail::TimeToTicks;

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < MinTicks || ticks > MaxTicks) throw std::out_of_range(kBadTicks);
}

DateTime::DateTime(std::int32_t year, std::int32_t month, std::int32_t day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
                   std::int32_t second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
                   std::int32_t second, std::int32_t millisecond, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
  if (millisecond < 0 || millisecond > 999) throw std::out_of_range("Millisecond must be between 0 and 999.");
  ticks_ += millisecond * kTicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // system_clock counts from 1970, so UnixEpochTicks moves the count to year 1.
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime(ClampTicks(sinceEpoch.count() + UnixEpochTicks), DateTimeKind::Utc, 0);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

// Only relabels: the ticks stay the same, with no zone conversion.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) noexcept { return DateTime(value.ticks_, kind, 0); }

bool DateTime::IsLeapYear(std::int32_t year) {
  if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
  return LeapYear(year);
}

std::int32_t DateTime::DaysInMonth(std::int32_t year, std::int32_t month) {
  if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
  // IsLeapYear also rejects a year outside 1 to 9999, so only the month is checked above.
  const std::int32_t* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

// Each of these getters splits the ticks anew; code that needs several parts does better to call
// SplitDate once, as AddMonths does.
std::int32_t DateTime::Year() const noexcept { return SplitDate(ticks_).year; }
std::int32_t DateTime::Month() const noexcept { return SplitDate(ticks_).month; }
std::int32_t DateTime::Day() const noexcept { return SplitDate(ticks_).day; }
std::int32_t DateTime::DayOfYear() const noexcept { return SplitDate(ticks_).dayOfYear; }
std::int32_t DateTime::Hour() const noexcept { return static_cast<std::int32_t>(ticks_ / TimeSpan::TicksPerHour % 24); }
std::int32_t DateTime::Minute() const noexcept {
  return static_cast<std::int32_t>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
std::int32_t DateTime::Second() const noexcept { return static_cast<std::int32_t>(ticks_ / kTicksPerSecond % 60); }
std::int32_t DateTime::Millisecond() const noexcept {
  return static_cast<std::int32_t>(ticks_ / kTicksPerMillisecond % 1000);
}
// Sunday comes out as 0. 2000-01-01 is day 730,119, and 730,120 % 7 = 6, a Saturday.
ZK::DayOfWeek DateTime::DayOfWeek() const noexcept {
  // 0001-01-01 was a Monday.
  return static_cast<ZK::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}
DateTime DateTime::Date() const noexcept { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_, 0); }
TimeSpan DateTime::TimeOfDay() const noexcept { return TimeSpan(ticks_ % kTicksPerDay); }

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

DateTime DateTime::AddTicks(std::int64_t value) const {
  // Comparing against the room left on each side avoids the signed overflow that adding first
  // could cause.
  if (value > MaxTicks - ticks_ || value < MinTicks - ticks_) throw std::out_of_range(kBadAdd);
  return DateTime(ticks_ + value, kind_, 0);
}

DateTime DateTime::AddClamped(TimeSpan value) const noexcept {
  const std::int64_t ticks = value.Ticks();
  if (ticks > MaxTicks - ticks_) return DateTime(MaxTicks, kind_, 0);
  if (ticks < MinTicks - ticks_) return DateTime(MinTicks, kind_, 0);
  return DateTime(ticks_ + ticks, kind_, 0);
}

static DateTime AddScaled(const DateTime& self, double value, double scale) {
  // Rounds to whole milliseconds, so AddSeconds(0.0004) adds nothing.
  const double millis = std::round(value * scale);
  // Written as a negation so that NaN, which fails every comparison, is rejected too. The check
  // must come before the cast, which is undefined for a double outside int64, and it also keeps
  // the product with kTicksPerMillisecond from overflowing.
  if (!(millis > -static_cast<double>(kMaxMillis) && millis < static_cast<double>(kMaxMillis))) {
    throw std::out_of_range("Value to add was out of range.");
  }
  return self.AddTicks(static_cast<std::int64_t>(millis) * kTicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(*this, value, 1.0); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(*this, value, 1000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(*this, value, 60'000.0); }
DateTime DateTime::AddHours(double value) const { return AddScaled(*this, value, 3'600'000.0); }
DateTime DateTime::AddDays(double value) const { return AddScaled(*this, value, 86'400'000.0); }

DateTime DateTime::AddMonths(std::int32_t months) const {
  if (months < -120'000 || months > 120'000) throw std::out_of_range("Months value must be between +/-120000.");
  const DateParts date = SplitDate(ticks_);
  std::int32_t year = date.year;
  std::int32_t month = date.month;
  // Month index counted from January of the current year; it is negative when the result falls in
  // an earlier year.
  const std::int32_t i = month - 1 + months;
  if (i >= 0) {
    month = i % 12 + 1;
    year += i / 12;
  } else {
    // Remainders of negative numbers are zero or negative in C++, hence the shifted formulas. One
    // month back from January gives i = -1: month 12 + 0 = 12, year -12 / 12 = -1.
    month = 12 + (i + 1) % 12;
    year += (i - 11) / 12;
  }
  if (year < 1 || year > 9999) throw std::out_of_range(kBadAdd);
  const std::int32_t lastDay = DaysInMonth(year, month);
  // 31 January plus one month becomes the last day of February, so adding months and taking them
  // away again may not return the same day.
  const std::int32_t day = date.day > lastDay ? lastDay : date.day;
  return DateTime(DateToTicks(year, month, day) + ticks_ % kTicksPerDay, kind_, 0);
}

DateTime DateTime::AddYears(std::int32_t years) const {
  // 10,000 years are 120,000 months, exactly the limit of AddMonths.
  if (years < -10'000 || years > 10'000) throw std::out_of_range("Years value must be between +/-10000.");
  return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan value) const {
  // INT64_MIN has no positive counterpart, so negating it would overflow.
  if (value.Ticks() == INT64_MIN) throw std::out_of_range(kBadAdd);
  return AddTicks(-value.Ticks());
}

TimeSpan DateTime::Subtract(DateTime value) const noexcept { return TimeSpan(ticks_ - value.ticks_); }

DateTime DateTime::ToUniversalTime() const {
  // An Unspecified value is read as local time here but as UTC in ToLocalTime, so either call
  // shifts it by the zone's offset.
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(ClampTicks(LocalToUtcTicks(ticks_)), DateTimeKind::Utc, 0);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ClampTicks(ticks_ + LocalOffsetTicksAtUtc(ticks_)), DateTimeKind::Local, 0);
}

// The ticks are read as UTC whatever kind the argument has.
TimeSpan DateTime::LocalUtcOffset(DateTime utc) { return TimeSpan(LocalOffsetTicksAtUtc(utc.ticks_)); }

std::int64_t DateTime::ToBinary() const {
  switch (kind_) {
    case DateTimeKind::Utc:
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kKindUtc);
    case DateTimeKind::Local: {
      // A local time is stored as its UTC instant, so reading it in another zone gives that zone's
      // wall clock for the same moment.
      std::int64_t utc = LocalToUtcTicks(ticks_);
      // Midnight of 0001-01-01 in a +1 zone is -36,000,000,000 ticks in UTC. Adding 2^62 makes it
      // positive, so its sign bits do not spill into the kind bits.
      if (utc < 0) utc += kTicksCeiling;
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kKindLocal);
    }
    case DateTimeKind::Unspecified:
      break;
  }
  return ticks_;
}

DateTime DateTime::FromBinary(std::int64_t data) {
  const std::uint64_t bits = static_cast<std::uint64_t>(data);
  constexpr const char* kBadBinary =
      "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
      "DateTime.MaxValue.Ticks.";
  if ((bits & kKindLocal) != 0) {
    std::int64_t utc = static_cast<std::int64_t>(bits & kTicksMask);
    // A UTC instant just before the first day was stored wrapped.
    if (utc > kTicksCeiling - kTicksPerDay) utc -= kTicksCeiling;
    // A day of slack on both sides, because the offset may still bring the instant into range; the
    // local result is checked strictly below.
    if (utc < MinTicks - kTicksPerDay || utc > MaxTicks + kTicksPerDay) throw std::invalid_argument(kBadBinary);
    const std::int64_t local = utc + LocalOffsetTicksAtUtc(ClampTicks(utc));
    if (local < MinTicks || local > MaxTicks) throw std::invalid_argument(kBadBinary);
    return DateTime(local, DateTimeKind::Local, 0);
  }
  const std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (ticks > MaxTicks) throw std::invalid_argument(kBadBinary);
  const DateTimeKind kind = (bits & kKindUtc) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified;
  return DateTime(ticks, kind, 0);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
  const std::int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
  // Dividing before subtracting rounds times before 1970 down, since the ticks themselves count
  // from year 1: half a second before the epoch gives -1. Unspecified values count as UTC here,
  // unlike in ToUniversalTime.
  return utc / kTicksPerSecond - kUnixEpochSeconds;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
  const std::int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
  return utc / kTicksPerMillisecond - UnixEpochTicks / kTicksPerMillisecond;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
  constexpr std::int64_t kMax = MaxTicks / kTicksPerSecond - kUnixEpochSeconds;
  // Checked before the multiplication below, which could otherwise overflow.
  if (seconds < -kUnixEpochSeconds || seconds > kMax) {
    throw std::out_of_range("Valid values are between -62135596800 and 253402300799, inclusive.");
  }
  return DateTime(seconds * kTicksPerSecond + UnixEpochTicks, DateTimeKind::Utc, 0);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
  constexpr std::int64_t kMin = -UnixEpochTicks / kTicksPerMillisecond;
  // kMin is the negated epoch in milliseconds, so adding it moves the upper limit from year 1 to
  // 1970.
  constexpr std::int64_t kMax = MaxTicks / kTicksPerMillisecond + kMin;
  if (milliseconds < kMin || milliseconds > kMax) {
    throw std::out_of_range("Valid values are between -62135596800000 and 253402300799999, inclusive.");
  }
  return DateTime(milliseconds * kTicksPerMillisecond + UnixEpochTicks, DateTimeKind::Utc, 0);
}

}  // namespace ZK
