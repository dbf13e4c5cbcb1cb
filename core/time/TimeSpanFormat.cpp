/*
 * Turns a duration into text in one of two ways: a one-letter name picks a fixed layout, and a
 * longer format is scanned piece by piece. Both ways first split the ticks into unsigned parts, so
 * a minus sign has to be written separately, which the fixed layouts do and custom formats do not.
 * Both take the digits after the seconds from FractionDigits.
 */
#include "core/time/TimeSpanFormat.h"

#include <cstdlib>

#include "core/time/TimeSpan.h"
#include "core/util/FormatDetail.h"
#include "core/util/FormatScanner.h"

namespace ZK {
namespace {

using detail::AppendZeroPadded;
using detail::FormatPiece;
using detail::FormatPieceKind;
using detail::FractionDigits;
using detail::ThrowBadFormat;

// AppendRun treats a letter it has no case for as a fraction, so a letter added here needs its own
// case there.
constexpr detail::FormatSyntax kSpanSyntax{.runLetters = "hmsdfF", .loneSpecifiers = true, .strictMarks = true};

// The components of the magnitude; the minimum value has no positive twin,
// so each part is taken from the signed value and made positive on its own.
struct SpanParts {
  std::int64_t days, hours, minutes, seconds, fraction;
};

// Division truncates toward zero, so -90 minutes splits into -1 hour and -30 minutes, which become
// 1 and 30.
SpanParts SplitSpan(const TimeSpan& span) {
  const std::int64_t ticks = span.Ticks();
  return SpanParts{std::llabs(ticks / TimeSpan::TicksPerDay), std::llabs(ticks / TimeSpan::TicksPerHour % 24),
                   std::llabs(ticks / TimeSpan::TicksPerMinute % 60), std::llabs(ticks / TimeSpan::TicksPerSecond % 60),
                   std::llabs(ticks % TimeSpan::TicksPerSecond)};
}

// The days and hours in front of ":mm:ss".
void AppendDaysAndHours(std::string& out, const SpanParts& parts, char form) {
  // For 1 day 2 hours the forms give "1.02", "1:2" and "1:02"; without the day they give "02", "2"
  // and "0:02".
  if (form == 'c') {
    if (parts.days != 0) out += std::to_string(parts.days) + '.';
    AppendZeroPadded(out, parts.hours, 2);
  } else if (form == 'g') {
    if (parts.days != 0) out += std::to_string(parts.days) + ':';
    out += std::to_string(parts.hours);
  } else {
    out += std::to_string(parts.days) + ':';
    AppendZeroPadded(out, parts.hours, 2);
  }
}

// [-][d.]hh:mm:ss[.fffffff] ("c"), [-][d:]h:mm:ss[.FFFFFFF] ("g"),
// [-]d:hh:mm:ss.fffffff ("G").
std::string StandardText(const TimeSpan& span, char form) {
  const SpanParts parts = SplitSpan(span);
  std::string out = span.Ticks() < 0 ? "-" : "";
  AppendDaysAndHours(out, parts, form);
  out += ':';
  AppendZeroPadded(out, parts.minutes, 2);
  out += ':';
  AppendZeroPadded(out, parts.seconds, 2);
  // 1.5 seconds ends in "01.5000000" for 'c' and 'G' but "01.5" for 'g'. Trimming cannot leave a
  // bare point, because 'g' gets here only with a non-zero fraction.
  if (form == 'G' || parts.fraction != 0) {
    out += '.';
    out += FractionDigits(parts.fraction, 7, form == 'g');
  }
  return out;
}

// Declared ahead because AppendPiece and CustomText call each other.
std::string CustomText(const TimeSpan& span, std::string_view format);

// The run length is the padded width, or for fractions the number of digits kept. Runs that are
// too long are rejected; eight places are enough for days, as the largest duration has 10,675,199.
void AppendRun(std::string& out, const SpanParts& parts, char letter, int count) {
  switch (letter) {
    case 'h':
    case 'm':
    case 's':
      if (count > 2) ThrowBadFormat();
      AppendZeroPadded(out, letter == 'h' ? parts.hours : letter == 'm' ? parts.minutes : parts.seconds, count);
      break;
    case 'd':
      if (count > 8) ThrowBadFormat();
      AppendZeroPadded(out, parts.days, count);
      break;
    default:  // 'f' and 'F'
      if (count > 7) ThrowBadFormat();
      out += FractionDigits(parts.fraction, count, letter == 'F');
      break;
  }
}

void AppendPiece(std::string& out, const TimeSpan& span, const SpanParts& parts, const FormatPiece& piece) {
  switch (piece.kind) {
    case FormatPieceKind::Run:
      AppendRun(out, parts, piece.symbol, piece.Count());
      break;
    case FormatPieceKind::Lone:
      // One custom specifier on its own, e.g. "%d".
      out += CustomText(span, piece.text);
      break;
    case FormatPieceKind::Character:
      // Literal text must be quoted or escaped in a duration format.
      ThrowBadFormat();
    default:  // quoted or escaped
      // A quote that is never closed makes the whole format bad.
      if (!piece.closed) ThrowBadFormat();
      out += piece.text;
      break;
  }
}

std::string CustomText(const TimeSpan& span, std::string_view format) {
  const SpanParts parts = SplitSpan(span);
  std::string out;
  detail::FormatScanner scanner(format, kSpanSyntax);
  while (!scanner.AtEnd()) AppendPiece(out, span, parts, scanner.Next());
  return out;
}

}  // namespace

std::string detail::FractionDigits(std::int64_t ticksOfSecond, int count, bool trimZeros) {
  // Extra digits are cut, not rounded: 1,234,567 ticks with a count of 3 become 123.
  for (int k = count; k < 7; ++k) ticksOfSecond /= 10;
  std::string digits;
  // Padding keeps the leading zeros: 500,000 ticks with a count of 3 give "050", trimmed to "05".
  // A zero fraction trims to an empty string.
  AppendZeroPadded(digits, ticksOfSecond, count);
  if (trimZeros) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }
  return digits;
}

std::string TimeSpan::ToString() const { return StandardText(*this, 'c'); }

std::string TimeSpan::ToString(std::string_view format) const {
  if (format.empty()) return StandardText(*this, 'c');
  // A single character is always looked up as a standard name, so "d" throws while "%d" writes the
  // days.
  if (format.size() == 1) {
    switch (format[0]) {
      case 'c':
      case 't':
      case 'T':
        return StandardText(*this, 'c');
      case 'g':
        return StandardText(*this, 'g');
      case 'G':
        return StandardText(*this, 'G');
      default:
        ThrowBadFormat();
    }
  }
  return CustomText(*this, format);
}

}  // namespace ZK
