/*
 * Reads a DateTime from text in one pass from left to right: a date, then optionally a time, then
 * optionally a zone. A Cursor passed by reference carries the position from step to step, and each
 * step returns false at the first mismatch, after which the cursor and outputs are not used.
 * Ranges are checked before the calendar helpers are called, because those throw. Parse turns a
 * false into a FormatException, while TryParse passes it on.
 */
#include <stdexcept>

#include "core/time/DateTime.h"
#include "core/time/DateTimeCalendar.h"
#include "core/util/Format.h"

namespace ZK {
namespace {

using detail::DateToTicks;
using detail::TimeToTicks;

struct Cursor {
  std::string_view text;
  std::size_t pos = 0;

  bool AtEnd() const { return pos >= text.size(); }
  // Moves only on a match, so a caller can try one character after another at the same place.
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
      // Scales a short fraction up to ticks: ".5" is read as 5 with one digit, and six more
      // factors of ten make it 5,000,000 ticks, half a second.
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
  // Noted before Take steps past the sign. Reading text[pos] is valid because the end was ruled
  // out above.
  const bool negative = in.text[in.pos] == '-';
  if (!in.Take('+') && !in.Take('-')) return false;
  std::int32_t hours = 0, minutes = 0;
  if (!in.Number(2, hours)) return false;
  // "+05:30", "+0530" and "+05" are all accepted, but a colon must be followed by two minute
  // digits.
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

// "yyyy-MM-dd" (`iso`) or "M/d/yyyy", to the ticks of its midnight.
bool ParseDate(Cursor& in, bool iso, std::int64_t& ticks) {
  std::int32_t year = 0, month = 0, day = 0;
  if (iso) {
    if (!in.Number(4, year) || !in.Take('-') || !in.Number(2, month) || !in.Take('-') || !in.Number(2, day)) {
      return false;
    }
  } else {
    if (!in.ShortNumber(month) || !in.Take('/') || !in.ShortNumber(day) || !in.Take('/') || !in.Number(4, year)) {
      return false;
    }
  }
  // DaysInMonth comes last so that it sees only a valid year and month. Four digits already keep
  // the year at 9999 or below.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) return false;
  ticks = DateToTicks(year, month, day);
  return true;
}

// The wall-clock ticks read with the zone they were written in.
bool InZone(std::int64_t ticks, Zone zone, std::int64_t offset, DateTime& result) {
  switch (zone) {
    case Zone::None:
      result = DateTime(ticks, DateTimeKind::Unspecified);
      break;
    case Zone::Utc:
      result = DateTime(ticks, DateTimeKind::Utc);
      break;
    case Zone::Offset: {
      // An offset is local minus UTC, so 12:00+02:00 is 10:00 UTC. Near the ends of the range the
      // result can fall outside it, as 0001-01-01T00:00+01:00 does, and the DateTime constructor
      // would throw.
      const std::int64_t utc = ticks - offset;
      if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return false;
      result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
      break;
    }
  }
  return true;
}

bool ParseText(std::string_view text, DateTime& result) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  Cursor in{text};
  // A dash in fifth place, as in "2024-", marks the ISO order; other text is tried as
  // month/day/year.
  const bool iso = text.size() >= 5 && text[4] == '-';
  std::int64_t ticks = 0;
  if (!ParseDate(in, iso, ticks)) return false;
  if (!in.AtEnd()) {
    // 'T' may follow only an ISO date, a space either form. A zone straight after the date is
    // refused, since a time must come first.
    if (!(iso && in.Take('T')) && !in.Take(' ')) return false;
    std::int64_t time = 0;
    if (!ParseTime(in, time)) return false;
    ticks += time;
  }
  Zone zone = Zone::None;
  std::int64_t offset = 0;
  if (!ParseZone(in, zone, offset) || !in.AtEnd()) return false;
  return InZone(ticks, zone, offset, result);
}

}  // namespace

DateTime DateTime::Parse(std::string_view text) {
  DateTime result;
  if (!ParseText(text, result)) {
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
  }
  return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result) noexcept {
  try {
    // Parsed into a local, so `result` keeps its old value on failure. The catch is needed because
    // an exception leaving a noexcept function ends the program.
    DateTime parsed;
    if (!ParseText(text, parsed)) return false;
    result = parsed;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace ZK
