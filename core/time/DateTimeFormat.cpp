/*
 * Turns a DateTime into text. ToString reads a format of one character as a standard one, finds
 * its pattern in a table and may first move the value to another clock; a longer format is a
 * custom pattern as it stands. Both end in Customized, which splits the date once, scans the
 * pattern into pieces and has each piece append to one output string. The order of appending
 * matters, because an empty fraction can take back the decimal point written before it. Bad
 * formats leave by exception, so a caller gets no half-built text.
 */
#include "core/time/DateTime.h"
#include "core/time/DateTimeCalendar.h"
#include "core/time/TimeSpanFormat.h"
#include "core/util/Format.h"
#include "core/util/FormatDetail.h"
#include "core/util/FormatScanner.h"

namespace ZK {
namespace {

using detail::AppendZeroPadded;
using detail::DateParts;
using detail::FormatPiece;
using detail::FormatPieceKind;
using detail::ThrowBadFormat;

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// 'K' is not a run letter, so it reaches AppendPiece as a single Character and is handled there. A
// letter added here also needs a case in AppendRun, whose default branch would otherwise write it
// as an offset.
constexpr detail::FormatSyntax kDateSyntax{
    .runLetters = "ghHmsfFtdMyz", .escapesInQuotes = true, .loneSpecifiers = true, .strictMarks = true};

// Which clock a standard format shows.
enum class Clock { AsIs, LocalAsUtc, Utc };

struct StandardFormat {
  char letter;
  Clock clock;
  const char* pattern;
};

// The letter's case counts: 'd' and 'D' differ, while 'm' and 'M' share a pattern. 'o' and 'O'
// have no row because ToString handles them before it searches this table.
constexpr StandardFormat kStandardFormats[] = {
    {'d', Clock::AsIs, "MM/dd/yyyy"},
    {'D', Clock::AsIs, "dddd, dd MMMM yyyy"},
    {'f', Clock::AsIs, "dddd, dd MMMM yyyy HH:mm"},
    {'F', Clock::AsIs, "dddd, dd MMMM yyyy HH:mm:ss"},
    {'g', Clock::AsIs, "MM/dd/yyyy HH:mm"},
    {'G', Clock::AsIs, "MM/dd/yyyy HH:mm:ss"},
    {'m', Clock::AsIs, "MMMM dd"},
    {'M', Clock::AsIs, "MMMM dd"},
    {'r', Clock::LocalAsUtc, "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"},
    {'R', Clock::LocalAsUtc, "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"},
    {'s', Clock::AsIs, "yyyy'-'MM'-'dd'T'HH':'mm':'ss"},
    {'t', Clock::AsIs, "HH:mm"},
    {'T', Clock::AsIs, "HH:mm:ss"},
    {'u', Clock::LocalAsUtc, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"},
    {'U', Clock::Utc, "dddd, dd MMMM yyyy HH:mm:ss"},
    {'y', Clock::AsIs, "yyyy MMMM"},
    {'Y', Clock::AsIs, "yyyy MMMM"},
};

// "+3" (form 1), "+03" (form 2) or "+03:00" (form 3).
void AppendOffset(std::string& out, std::int64_t offsetTicks, int form) {
  // The sign comes from the ticks and the rest from their absolute value, so hours and minutes
  // can't both carry a minus. Minus five and a half hours is 330 minutes, then 5 and 30: "-5",
  // "-05" or "-05:30" by form. Zero gets a plus.
  out += offsetTicks < 0 ? '-' : '+';
  const std::int64_t minutesTotal = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
  const std::int64_t hours = minutesTotal / 60;
  const std::int64_t minutes = minutesTotal % 60;
  if (form == 1) {
    out += std::to_string(hours);
  } else {
    AppendZeroPadded(out, hours, 2);
    if (form >= 3) {
      out += ':';
      AppendZeroPadded(out, minutes, 2);
    }
  }
}

// The zone's offset depends on the instant, so the wall-clock ticks go to UTC first and the offset
// is looked up there. An unspecified kind is treated as local here.
std::int64_t OffsetForFormat(const DateTime& value) {
  if (value.Kind() == DateTimeKind::Utc) return 0;
  return detail::LocalOffsetTicksAtUtc(detail::LocalToUtcTicks(value.Ticks()));
}

// "Z" for UTC, the offset for local time, nothing for an unspecified kind.
void AppendKind(std::string& out, const DateTime& value) {
  if (value.Kind() == DateTimeKind::Utc) {
    out += 'Z';
  } else if (value.Kind() == DateTimeKind::Local) {
    AppendOffset(out, OffsetForFormat(value), 3);
  }
}

// The hour on a 12-hour ('h') or 24-hour ('H') clock, the minute or the
// second.
std::int32_t ClockField(const DateTime& value, char letter) {
  // Midnight and noon both read 12 on the 12-hour clock: hour 0 gives 12, 12 gives 12 and 13 gives
  // 1.
  if (letter == 'h') return value.Hour() % 12 == 0 ? 12 : value.Hour() % 12;
  if (letter == 'H') return value.Hour();
  return letter == 'm' ? value.Minute() : value.Second();
}

void AppendFraction(std::string& out, const DateTime& value, char letter, int count) {
  // A tick is 100 ns, so a second has seven decimal digits and a longer run has nothing to show.
  if (count > 7) ThrowBadFormat();
  const std::string digits = detail::FractionDigits(value.Ticks() % TimeSpan::TicksPerSecond, count, letter == 'F');
  // No fraction at all takes its decimal point with it.
  if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
  out += digits;
}

void AppendDesignator(std::string& out, const DateTime& value, int count) {
  const char* designator = value.Hour() < 12 ? "AM" : "PM";
  out.append(designator, count == 1 ? 1 : 2);
}

void AppendDay(std::string& out, const DateTime& value, const DateParts& date, int count) {
  if (count <= 2) {
    AppendZeroPadded(out, date.day, count);
  } else {
    // DayOfWeek counts from Sunday as 0, the order in which both day tables are laid out.
    const int day = static_cast<int>(value.DayOfWeek());
    out += count == 3 ? kDayAbbreviations[day] : kDayNames[day];
  }
}

void AppendMonth(std::string& out, const DateParts& date, int count) {
  if (count <= 2) {
    AppendZeroPadded(out, date.month, count);
  } else {
    // Months count from 1 and the tables from 0. Three letters give the short name, four or more
    // the full one.
    out += count == 3 ? kMonthAbbreviations[date.month - 1] : kMonthNames[date.month - 1];
  }
}

void AppendYear(std::string& out, const DateParts& date, int count) {
  // One or two letters keep the last two digits of the year: 2005 gives "5" for "y" and "05" for
  // "yy". Longer runs write the whole year, padded to the run's length.
  AppendZeroPadded(out, count <= 2 ? date.year % 100 : date.year, count);
}

void AppendRun(std::string& out, const DateTime& value, const DateParts& date, char letter, int count) {
  switch (letter) {
    case 'g':
      out += "A.D.";
      break;
    case 'h':
    case 'H':
    case 'm':
    case 's':
      // Runs longer than two letters are cut to two, so "HHHH" writes the same as "HH".
      AppendZeroPadded(out, ClockField(value, letter), count <= 2 ? count : 2);
      break;
    case 'f':
    case 'F':
      AppendFraction(out, value, letter, count);
      break;
    case 't':
      AppendDesignator(out, value, count);
      break;
    case 'd':
      AppendDay(out, value, date, count);
      break;
    case 'M':
      AppendMonth(out, date, count);
      break;
    case 'y':
      AppendYear(out, date, count);
      break;
    default:  // 'z'
      // The run's length doubles as the form number of AppendOffset, with three as the highest.
      AppendOffset(out, OffsetForFormat(value), count <= 3 ? count : 3);
      break;
  }
}

// Declared ahead because AppendPiece and Customized call each other.
std::string Customized(const DateTime& value, std::string_view format);

void AppendPiece(std::string& out, const DateTime& value, const DateParts& date, const FormatPiece& piece) {
  switch (piece.kind) {
    case FormatPieceKind::Run:
      AppendRun(out, value, date, piece.symbol, piece.Count());
      break;
    case FormatPieceKind::Quoted:
      if (!piece.closed) {
        throw FormatException(std::string("Cannot find a matching quote character for the character '") + piece.symbol +
                              "'.");
      }
      detail::AppendUnescaped(out, piece.text);
      break;
    case FormatPieceKind::Lone:
      // Customized, unlike ToString, gives a single letter no standard meaning, so a lone "d"
      // becomes the day of the month and not the "MM/dd/yyyy" date.
      out += Customized(value, piece.text);
      break;
    case FormatPieceKind::Character:
      if (piece.symbol == 'K') {
        AppendKind(out, value);
      } else {
        out += piece.symbol;
      }
      break;
    default:  // escaped
      out += piece.text;
      break;
  }
}

std::string Customized(const DateTime& value, std::string_view format) {
  const DateParts date = detail::SplitDate(value.Ticks());
  std::string out;
  detail::FormatScanner scanner(format, kDateSyntax);
  while (!scanner.AtEnd()) AppendPiece(out, value, date, scanner.Next());
  return out;
}

std::string RoundTrip(const DateTime& value) {
  // Seven fraction digits keep every tick, which lets Parse restore the exact count.
  std::string out = Customized(value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff");
  AppendKind(out, value);
  return out;
}

// The two converting clocks differ for an unspecified kind: LocalAsUtc leaves such a value
// unshifted, while Utc hands it to ToUniversalTime, which takes it as local.
DateTime OnClock(const DateTime& value, Clock clock) {
  switch (clock) {
    case Clock::AsIs:
      break;
    case Clock::LocalAsUtc:
      if (value.Kind() == DateTimeKind::Local) return value.ToUniversalTime();
      break;
    case Clock::Utc:
      return value.ToUniversalTime();
  }
  return value;
}

}  // namespace

// Repeats the pattern of the 'G' row in kStandardFormats; change both together.
std::string DateTime::ToString() const { return Customized(*this, "MM/dd/yyyy HH:mm:ss"); }

std::string DateTime::ToString(std::string_view format) const {
  // The empty test must come first, since the lines below read format[0]. Past the size test the
  // format is exactly one character, and one without a row is an error.
  if (format.empty()) return ToString();
  if (format.size() > 1) return Customized(*this, format);
  if (format[0] == 'o' || format[0] == 'O') return RoundTrip(*this);
  for (const StandardFormat& standard : kStandardFormats) {
    if (standard.letter == format[0]) return Customized(OnClock(*this, standard.clock), standard.pattern);
  }
  ThrowBadFormat();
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
  // Reached only by a number cast to the enum that matches none of its names.
  return "Unspecified";
}

const char* ToString(ZK::DayOfWeek day) {
  const int index = static_cast<int>(day);
  return index >= 0 && index < 7 ? kDayNames[index] : "Unknown";
}

}  // namespace ZK
