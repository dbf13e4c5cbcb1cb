#include "core/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "core/util/Format.h"

namespace ZK {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t kTicksPerMillisecond = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t kDaysTo10000 = 3'652'059;
constexpr std::int64_t kMaxMillis = kDaysTo10000 * 86'400'000;
constexpr std::int64_t kUnixEpochSeconds = DateTime::UnixEpochTicks / kTicksPerSecond;
constexpr std::uint64_t kKindUtc = 0x4000000000000000ULL;
constexpr std::uint64_t kKindLocal = 0x8000000000000000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
constexpr std::int64_t kTicksCeiling = 0x4000000000000000LL;

constexpr std::int32_t kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::int32_t kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

constexpr const char* kBadDate = "Year, Month, and Day parameters describe an un-representable DateTime.";
constexpr const char* kBadTime = "Hour, Minute, and Second parameters describe an un-representable DateTime.";
constexpr const char* kBadTicks = "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.";
constexpr const char* kBadAdd = "The added or subtracted value results in an un-representable DateTime.";

bool LeapYear(std::int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::int64_t DateToTicks(std::int32_t year, std::int32_t month, std::int32_t day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range(kBadDate);
  const std::int32_t* days = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > days[month] - days[month - 1]) throw std::out_of_range(kBadDate);
  const std::int64_t y = year - 1;
  const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * kTicksPerDay;
}

std::int64_t TimeToTicks(std::int32_t hour, std::int32_t minute, std::int32_t second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw std::out_of_range(kBadTime);
  }
  return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
}

struct DateParts {
  std::int32_t year, month, day, dayOfYear;
};

DateParts SplitDate(std::int64_t ticks) {
  std::int32_t n = static_cast<std::int32_t>(ticks / kTicksPerDay);
  const std::int32_t y400 = n / 146'097;
  n -= y400 * 146'097;
  std::int32_t y100 = n / 36'524;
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
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const std::int32_t* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  std::int32_t m = (n >> 5) + 1;
  while (n >= days[m]) ++m;
  parts.month = m;
  parts.day = n - days[m - 1] + 1;
  return parts;
}

std::int64_t ClampTicks(std::int64_t ticks) {
  return ticks < DateTime::MinTicks ? DateTime::MinTicks : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Offset of the system zone at a Unix second.
std::int64_t LocalOffsetSeconds(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

std::int64_t LocalOffsetTicksAtUtc(std::int64_t utcTicks) {
  const std::int64_t seconds =
      (utcTicks - DateTime::UnixEpochTicks) / kTicksPerSecond - (utcTicks < DateTime::UnixEpochTicks ? 1 : 0);
  return LocalOffsetSeconds(seconds) * kTicksPerSecond;
}

// UTC ticks of a local wall-clock time; the offset is taken at the instant
// the wall clock shows, checked once more across a zone change.
std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
  const std::int64_t first = LocalOffsetTicksAtUtc(localTicks);
  const std::int64_t second = LocalOffsetTicksAtUtc(localTicks - first);
  return localTicks - second;
}

void AppendDigits(std::string& out, std::int64_t value, int minDigits) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

void AppendOffset(std::string& out, std::int64_t offsetTicks, int form) {
  out += offsetTicks < 0 ? '-' : '+';
  const std::int64_t minutesTotal = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
  const std::int64_t hours = minutesTotal / 60;
  const std::int64_t minutes = minutesTotal % 60;
  if (form == 1) {
    out += std::to_string(hours);
  } else {
    AppendDigits(out, hours, 2);
    if (form >= 3) {
      out += ':';
      AppendDigits(out, minutes, 2);
    }
  }
}

std::int64_t OffsetForFormat(const DateTime& value) {
  if (value.Kind() == DateTimeKind::Utc) return 0;
  return LocalOffsetTicksAtUtc(LocalToUtcTicks(value.Ticks()));
}

[[noreturn]] void BadFormat() { throw FormatException(kFormatErrorMessage); }

int RepeatCount(std::string_view format, std::size_t pos) {
  std::size_t end = pos;
  while (end < format.size() && format[end] == format[pos]) ++end;
  return static_cast<int>(end - pos);
}

std::string Customized(const DateTime& value, std::string_view format);

std::string RoundTrip(const DateTime& value) {
  std::string out = Customized(value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff");
  if (value.Kind() == DateTimeKind::Utc) {
    out += 'Z';
  } else if (value.Kind() == DateTimeKind::Local) {
    AppendOffset(out, OffsetForFormat(value), 3);
  }
  return out;
}

std::string Customized(const DateTime& value, std::string_view format) {
  const DateParts date = SplitDate(value.Ticks());
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    int count = RepeatCount(format, i);
    switch (c) {
      case 'g':
        out += "A.D.";
        break;
      case 'h':
        AppendDigits(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, count <= 2 ? count : 2);
        break;
      case 'H':
        AppendDigits(out, value.Hour(), count <= 2 ? count : 2);
        break;
      case 'm':
        AppendDigits(out, value.Minute(), count <= 2 ? count : 2);
        break;
      case 's':
        AppendDigits(out, value.Second(), count <= 2 ? count : 2);
        break;
      case 'f':
      case 'F': {
        if (count > 7) BadFormat();
        std::int64_t fraction = value.Ticks() % kTicksPerSecond;
        for (int k = count; k < 7; ++k) fraction /= 10;
        std::string digits;
        AppendDigits(digits, fraction, count);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // No fraction at all takes its decimal point with it.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't': {
        const char* designator = value.Hour() < 12 ? "AM" : "PM";
        out += count == 1 ? std::string(1, designator[0]) : std::string(designator);
        break;
      }
      case 'd':
        if (count <= 2) {
          AppendDigits(out, date.day, count);
        } else {
          const int day = static_cast<int>(value.DayOfWeek());
          out += count == 3 ? kDayAbbreviations[day] : kDayNames[day];
        }
        break;
      case 'M':
        if (count <= 2) {
          AppendDigits(out, date.month, count);
        } else {
          out += count == 3 ? kMonthAbbreviations[date.month - 1] : kMonthNames[date.month - 1];
        }
        break;
      case 'y':
        if (count <= 2) {
          AppendDigits(out, date.year % 100, count);
        } else {
          AppendDigits(out, date.year, count);
        }
        break;
      case 'z':
        AppendOffset(out, OffsetForFormat(value), count <= 3 ? count : 3);
        break;
      case 'K':
        count = 1;
        if (value.Kind() == DateTimeKind::Utc) {
          out += 'Z';
        } else if (value.Kind() == DateTimeKind::Local) {
          AppendOffset(out, OffsetForFormat(value), 3);
        }
        break;
      case ':':
      case '/':
        count = 1;
        out += c;
        break;
      case '\'':
      case '"': {
        std::size_t k = i + 1;
        bool closed = false;
        while (k < format.size()) {
          if (format[k] == c) {
            closed = true;
            break;
          }
          if (format[k] == '\\' && k + 1 < format.size()) ++k;
          out += format[k];
          ++k;
        }
        if (!closed) {
          throw FormatException(std::string("Cannot find a matching quote character for the character '") + c + "'.");
        }
        count = static_cast<int>(k - i + 1);
        break;
      }
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat();
        out += Customized(value, format.substr(i + 1, 1));
        count = 2;
        break;
      case '\\':
        if (i + 1 >= format.size()) BadFormat();
        out += format[i + 1];
        count = 2;
        break;
      default:
        count = 1;
        out += c;
        break;
    }
    i += static_cast<std::size_t>(count);
  }
  return out;
}

// --- parsing -------------------------------------------------------------

struct Cursor {
  std::string_view text;
  std::size_t pos = 0;

  bool AtEnd() const { return pos >= text.size(); }
  bool Take(char c) {
    if (pos < text.size() && text[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  }
  // Exactly `digits` digits.
  bool Number(int digits, std::int32_t& value) {
    value = 0;
    for (int k = 0; k < digits; ++k) {
      if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return false;
      value = value * 10 + (text[pos++] - '0');
    }
    return true;
  }
  // One or two digits.
  bool ShortNumber(std::int32_t& value) {
    if (!Number(1, value)) return false;
    if (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') value = value * 10 + (text[pos++] - '0');
    return true;
  }
};

bool ParseTime(Cursor& in, std::int64_t& ticks) {
  std::int32_t hour = 0, minute = 0, second = 0;
  if (!in.ShortNumber(hour) || !in.Take(':') || !in.Number(2, minute)) return false;
  std::int64_t fraction = 0;
  if (in.Take(':')) {
    if (!in.Number(2, second)) return false;
    if (in.Take('.') || in.Take(',')) {
      int digits = 0;
      while (!in.AtEnd() && in.text[in.pos] >= '0' && in.text[in.pos] <= '9') {
        // Beyond a tick the digits say nothing more.
        if (digits < 7) fraction = fraction * 10 + (in.text[in.pos] - '0');
        ++digits;
        ++in.pos;
      }
      if (digits == 0) return false;
      for (int k = digits; k < 7; ++k) fraction *= 10;
    }
  }
  if (hour > 23 || minute > 59 || second > 59) return false;
  ticks = TimeToTicks(hour, minute, second) + fraction;
  return true;
}

enum class Zone { None, Utc, Offset };

bool ParseZone(Cursor& in, Zone& zone, std::int64_t& offsetTicks) {
  zone = Zone::None;
  if (in.AtEnd()) return true;
  if (in.Take('Z') || in.Take('z')) {
    zone = Zone::Utc;
    return true;
  }
  const bool negative = in.text[in.pos] == '-';
  if (!in.Take('+') && !in.Take('-')) return false;
  std::int32_t hours = 0, minutes = 0;
  if (!in.Number(2, hours)) return false;
  if (in.Take(':')) {
    if (!in.Number(2, minutes)) return false;
  } else if (!in.AtEnd()) {
    if (!in.Number(2, minutes)) return false;
  }
  if (hours > 14 || minutes > 59) return false;
  offsetTicks = (static_cast<std::int64_t>(hours) * 60 + minutes) * TimeSpan::TicksPerMinute;
  if (negative) offsetTicks = -offsetTicks;
  zone = Zone::Offset;
  return true;
}

bool ParseText(std::string_view text, DateTime& result) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  Cursor in{text};
  std::int32_t year = 0, month = 0, day = 0;
  bool iso = false;
  if (text.size() >= 5 && text[4] == '-') {
    iso = true;
    if (!in.Number(4, year) || !in.Take('-') || !in.Number(2, month) || !in.Take('-') || !in.Number(2, day)) {
      return false;
    }
  } else {
    if (!in.ShortNumber(month) || !in.Take('/') || !in.ShortNumber(day) || !in.Take('/') || !in.Number(4, year)) {
      return false;
    }
  }
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) return false;
  std::int64_t ticks = DateToTicks(year, month, day);
  if (!in.AtEnd()) {
    if (!(iso && in.Take('T')) && !in.Take(' ')) return false;
    std::int64_t time = 0;
    if (!ParseTime(in, time)) return false;
    ticks += time;
  }
  Zone zone = Zone::None;
  std::int64_t offset = 0;
  if (!ParseZone(in, zone, offset) || !in.AtEnd()) return false;
  switch (zone) {
    case Zone::None:
      result = DateTime(ticks, DateTimeKind::Unspecified);
      break;
    case Zone::Utc:
      result = DateTime(ticks, DateTimeKind::Utc);
      break;
    case Zone::Offset: {
      const std::int64_t utc = ticks - offset;
      if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return false;
      result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
      break;
    }
  }
  return true;
}

}  // namespace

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
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime(ClampTicks(sinceEpoch.count() + UnixEpochTicks), DateTimeKind::Utc, 0);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) noexcept { return DateTime(value.ticks_, kind, 0); }

bool DateTime::IsLeapYear(std::int32_t year) {
  if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
  return LeapYear(year);
}

std::int32_t DateTime::DaysInMonth(std::int32_t year, std::int32_t month) {
  if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
  const std::int32_t* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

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
ZK::DayOfWeek DateTime::DayOfWeek() const noexcept {
  // 0001-01-01 was a Monday.
  return static_cast<ZK::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}
DateTime DateTime::Date() const noexcept { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_, 0); }
TimeSpan DateTime::TimeOfDay() const noexcept { return TimeSpan(ticks_ % kTicksPerDay); }

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

DateTime DateTime::AddTicks(std::int64_t value) const {
  if (value > MaxTicks - ticks_ || value < MinTicks - ticks_) throw std::out_of_range(kBadAdd);
  return DateTime(ticks_ + value, kind_, 0);
}

static DateTime AddScaled(const DateTime& self, double value, double scale) {
  const double millis = std::round(value * scale);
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
  const std::int32_t i = month - 1 + months;
  if (i >= 0) {
    month = i % 12 + 1;
    year += i / 12;
  } else {
    month = 12 + (i + 1) % 12;
    year += (i - 11) / 12;
  }
  if (year < 1 || year > 9999) throw std::out_of_range(kBadAdd);
  const std::int32_t lastDay = DaysInMonth(year, month);
  const std::int32_t day = date.day > lastDay ? lastDay : date.day;
  return DateTime(DateToTicks(year, month, day) + ticks_ % kTicksPerDay, kind_, 0);
}

DateTime DateTime::AddYears(std::int32_t years) const {
  if (years < -10'000 || years > 10'000) throw std::out_of_range("Years value must be between +/-10000.");
  return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan value) const {
  if (value.Ticks() == INT64_MIN) throw std::out_of_range(kBadAdd);
  return AddTicks(-value.Ticks());
}

TimeSpan DateTime::Subtract(DateTime value) const noexcept { return TimeSpan(ticks_ - value.ticks_); }

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(ClampTicks(LocalToUtcTicks(ticks_)), DateTimeKind::Utc, 0);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ClampTicks(ticks_ + LocalOffsetTicksAtUtc(ticks_)), DateTimeKind::Local, 0);
}

TimeSpan DateTime::LocalUtcOffset(DateTime utc) { return TimeSpan(LocalOffsetTicksAtUtc(utc.ticks_)); }

std::int64_t DateTime::ToBinary() const {
  switch (kind_) {
    case DateTimeKind::Utc:
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kKindUtc);
    case DateTimeKind::Local: {
      std::int64_t utc = LocalToUtcTicks(ticks_);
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
  return utc / kTicksPerSecond - kUnixEpochSeconds;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
  const std::int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
  return utc / kTicksPerMillisecond - UnixEpochTicks / kTicksPerMillisecond;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
  constexpr std::int64_t kMax = MaxTicks / kTicksPerSecond - kUnixEpochSeconds;
  if (seconds < -kUnixEpochSeconds || seconds > kMax) {
    throw std::out_of_range("Valid values are between -62135596800 and 253402300799, inclusive.");
  }
  return DateTime(seconds * kTicksPerSecond + UnixEpochTicks, DateTimeKind::Utc, 0);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
  constexpr std::int64_t kMin = -UnixEpochTicks / kTicksPerMillisecond;
  constexpr std::int64_t kMax = MaxTicks / kTicksPerMillisecond + kMin;
  if (milliseconds < kMin || milliseconds > kMax) {
    throw std::out_of_range("Valid values are between -62135596800000 and 253402300799999, inclusive.");
  }
  return DateTime(milliseconds * kTicksPerMillisecond + UnixEpochTicks, DateTimeKind::Utc, 0);
}

std::string DateTime::ToString() const { return Customized(*this, "MM/dd/yyyy HH:mm:ss"); }

std::string DateTime::ToString(std::string_view format) const {
  if (format.empty()) return ToString();
  if (format.size() > 1) return Customized(*this, format);
  switch (format[0]) {
    case 'd':
      return Customized(*this, "MM/dd/yyyy");
    case 'D':
      return Customized(*this, "dddd, dd MMMM yyyy");
    case 'f':
      return Customized(*this, "dddd, dd MMMM yyyy HH:mm");
    case 'F':
      return Customized(*this, "dddd, dd MMMM yyyy HH:mm:ss");
    case 'g':
      return Customized(*this, "MM/dd/yyyy HH:mm");
    case 'G':
      return Customized(*this, "MM/dd/yyyy HH:mm:ss");
    case 'm':
    case 'M':
      return Customized(*this, "MMMM dd");
    case 'o':
    case 'O':
      return RoundTrip(*this);
    case 'r':
    case 'R': {
      const DateTime utc = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
      return Customized(utc, "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'");
    }
    case 's':
      return Customized(*this, "yyyy'-'MM'-'dd'T'HH':'mm':'ss");
    case 't':
      return Customized(*this, "HH:mm");
    case 'T':
      return Customized(*this, "HH:mm:ss");
    case 'u': {
      const DateTime utc = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
      return Customized(utc, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
    }
    case 'U':
      return Customized(ToUniversalTime(), "dddd, dd MMMM yyyy HH:mm:ss");
    case 'y':
    case 'Y':
      return Customized(*this, "yyyy MMMM");
    default:
      BadFormat();
  }
}

DateTime DateTime::Parse(std::string_view text) {
  DateTime result;
  if (!ParseText(text, result)) {
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
  }
  return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result) noexcept {
  try {
    DateTime parsed;
    if (!ParseText(text, parsed)) return false;
    result = parsed;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

const char* ToString(DateTimeKind kind) {
  switch (kind) {
    case DateTimeKind::Unspecified:
      return "Unspecified";
    case DateTimeKind::Utc:
      return "Utc";
    case DateTimeKind::Local:
      return "Local";
  }
  return "Unspecified";
}

const char* ToString(ZK::DayOfWeek day) {
  const int index = static_cast<int>(day);
  return index >= 0 && index < 7 ? kDayNames[index] : "Unknown";
}

}  // namespace ZK
