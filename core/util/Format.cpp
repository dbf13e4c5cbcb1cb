#include "core/util/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace ZK {
namespace {

// A decimal number as digits and the position of the decimal point:
// value = 0.d1 d2 d3 ... x 10^scale. No digits means zero.
struct Number {
  std::string digits;
  int scale = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }
  char DigitAt(std::size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

[[noreturn]] void BadFormat() { throw FormatException(kFormatErrorMessage); }
[[noreturn]] void BadSpecifier() { throw FormatException(kFormatSpecifierMessage); }

void TrimTrailingZeros(Number& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) n.scale = 0;
}

// Reads "d[.ddd]e[+-]xx" as written by to_chars in scientific form.
Number FromScientific(const char* begin, const char* end, bool negative) {
  Number n;
  n.negative = negative;
  const char* p = begin;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') n.digits += *p;
  }
  int exponent = 0;
  if (p != end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
  const std::size_t firstNonZero = n.digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) {
    n.digits.clear();
    n.negative = false;
    return n;
  }
  n.scale = exponent + 1;
  TrimTrailingZeros(n);
  return n;
}

// Every digit of the double's exact binary value.
Number ExactNumber(double value) {
  char buffer[1024];
  // 767 significant digits hold any double exactly.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 770);
  return FromScientific(buffer, result.ptr, std::signbit(value));
}

// The fewest digits that read back as the same value.
template <class F>
Number ShortestNumber(F value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  return FromScientific(buffer, result.ptr, std::signbit(value));
}

Number IntegerNumber(std::uint64_t magnitude, bool negative) {
  Number n;
  if (magnitude == 0) return n;
  n.digits = std::to_string(magnitude);
  n.scale = static_cast<int>(n.digits.size());
  n.negative = negative;
  TrimTrailingZeros(n);
  return n;
}

// Keeps `pos` digits, rounding half away from zero on the digits held. A
// result of zero has no sign.
void RoundNumber(Number& n, int pos) {
  const int count = static_cast<int>(n.digits.size());
  int i = 0;
  while (i < pos && i < count) ++i;
  if (i == pos && i < count && n.digits[i] >= '5') {
    while (i > 0 && n.digits[i - 1] == '9') --i;
    if (i > 0) {
      ++n.digits[i - 1];
    } else {
      ++n.scale;
      n.digits[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && n.digits[i - 1] == '0') --i;
  }
  if (i == 0) {
    n.digits.clear();
    n.scale = 0;
    n.negative = false;
    return;
  }
  n.digits.resize(static_cast<std::size_t>(i));
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += '-';
    value = -value;
  } else if (positiveSign) {
    out += '+';
  }
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

void GroupThousands(std::string& integerPart) {
  for (int i = static_cast<int>(integerPart.size()) - 3; i > 0; i -= 3)
    integerPart.insert(integerPart.begin() + i, ',');
}

void AppendFixed(std::string& out, const Number& n, int decimals, bool grouped) {
  int digPos = n.scale;
  std::size_t d = 0;
  if (digPos > 0) {
    std::string integerPart;
    do {
      const char c = n.DigitAt(d);
      integerPart += c != '\0' ? (++d, c) : '0';
    } while (--digPos > 0);
    if (grouped) GroupThousands(integerPart);
    out += integerPart;
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    if (digPos < 0) {
      const int zeroes = std::min(-digPos, decimals);
      out.append(static_cast<std::size_t>(zeroes), '0');
      decimals -= zeroes;
    }
    while (decimals-- > 0) {
      const char c = n.DigitAt(d);
      out += c != '\0' ? (++d, c) : '0';
    }
  }
}

void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
  int digPos = n.scale;
  bool scientific = false;
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  std::size_t d = 0;
  if (digPos > 0) {
    do {
      const char c = n.DigitAt(d);
      out += c != '\0' ? (++d, c) : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  if (d < n.digits.size() || digPos < 0) {
    out += '.';
    while (digPos < 0) {
      out += '0';
      ++digPos;
    }
    while (d < n.digits.size()) out += n.digits[d++];
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

void AppendScientific(std::string& out, const Number& n, int maxDigits, char expChar) {
  std::size_t d = 0;
  const char first = n.DigitAt(d);
  out += first != '\0' ? (++d, first) : '0';
  if (maxDigits != 1) out += '.';
  while (--maxDigits > 0) {
    const char c = n.DigitAt(d);
    out += c != '\0' ? (++d, c) : '0';
  }
  AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
}

// Standard numeric formats other than D, R and X. `maxDigits` is the
// precision given, or -1.
std::string StandardNumber(Number n, char fmt, int maxDigits) {
  std::string out;
  switch (fmt) {
    case 'C':
    case 'c': {
      if (maxDigits < 0) maxDigits = 2;
      RoundNumber(n, n.scale + maxDigits);
      if (n.negative) out += '(';
      out += "\xC2\xA4";
      AppendFixed(out, n, maxDigits, true);
      if (n.negative) out += ')';
      return out;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n':
      // Fixed point; N also groups the thousands.
      if (maxDigits < 0) maxDigits = 2;
      RoundNumber(n, n.scale + maxDigits);
      if (n.negative) out += '-';
      AppendFixed(out, n, maxDigits, fmt == 'N' || fmt == 'n');
      return out;
    case 'E':
    case 'e':
      if (maxDigits < 0) maxDigits = 6;
      ++maxDigits;
      RoundNumber(n, maxDigits);
      if (n.negative) out += '-';
      AppendScientific(out, n, maxDigits, fmt == 'e' ? 'e' : 'E');
      return out;
    case 'G':
    case 'g':
      RoundNumber(n, maxDigits);
      if (n.negative) out += '-';
      AppendGeneral(out, n, maxDigits, fmt == 'g' ? 'e' : 'E');
      return out;
    case 'P':
    case 'p':
      if (maxDigits < 0) maxDigits = 2;
      n.scale += 2;
      RoundNumber(n, n.scale + maxDigits);
      if (n.negative) out += '-';
      AppendFixed(out, n, maxDigits, true);
      out += " %";
      return out;
    default:
      BadSpecifier();
  }
}

// A standard format is one letter and an optional precision; returns '\0'
// for a custom format.
char ParseSpecifier(std::string_view format, int& precision) {
  precision = -1;
  if (format.empty()) return 'G';
  const char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return '\0';
  std::size_t i = 1;
  std::int64_t value = 0;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    value = value * 10 + (format[i] - '0');
    if (value > 999'999'999) BadSpecifier();
    ++i;
  }
  if (i != format.size()) return '\0';
  if (format.size() > 1) precision = static_cast<int>(value);
  return c;
}

// Where section `section` (0 positive, 1 negative, 2 zero) starts; 0 when
// the format has no such section.
std::size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  std::size_t src = 0;
  while (true) {
    if (src >= format.size()) return 0;
    const char ch = format[src++];
    switch (ch) {
      case '\'':
      case '"':
        while (src < format.size() && format[src++] != ch) {
        }
        break;
      case '\\':
        if (src < format.size()) ++src;
        break;
      case ';':
        if (--section != 0) break;
        if (src < format.size() && format[src] != ';') return src;
        return 0;
      default:
        break;
    }
  }
}

// Custom numeric formats: 0 # . , % and per mille, E0 E+0 E-0, quotes,
// backslash and up to three sections separated by ';'.
std::string CustomNumber(Number n, std::string_view format) {
  int digitCount = 0;
  int decimalPos = -1;
  int firstDigit = 0x7FFFFFFF;
  int lastDigit = 0;
  bool scientific = false;
  int thousandPos = -1;
  int thousandCount = 0;
  bool thousandSeps = false;
  int scaleAdjust = 0;
  std::size_t section = FindSection(format, n.IsZero() ? 2 : n.negative ? 1 : 0);

  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandCount = 0;
    thousandSeps = false;
    scaleAdjust = 0;
    std::size_t src = section;
    while (src < format.size() && format[src] != ';') {
      const char ch = format[src++];
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\xE2':
          // U+2030 PER MILLE SIGN, E2 80 B0 in UTF-8.
          if (src + 1 < format.size() && format[src] == '\x80' && format[src + 1] == '\xB0') {
            scaleAdjust += 3;
            src += 2;
          }
          break;
        case '\'':
        case '"':
          while (src < format.size() && format[src++] != ch) {
          }
          break;
        case '\\':
          if (src < format.size()) ++src;
          break;
        case 'E':
        case 'e':
          if ((src < format.size() && format[src] == '0') ||
              (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
            while (++src < format.size() && format[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          break;
      }
    }

    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      if (thousandPos == decimalPos) {
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }

    if (!n.IsZero()) {
      n.scale += scaleAdjust;
      const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
      RoundNumber(n, pos);
      if (n.IsZero()) {
        const std::size_t zeroSection = FindSection(format, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      n.negative = false;
      n.scale = 0;
    }
    break;
  }

  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos = 0;
  int adjust = 0;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    digPos = n.scale > decimalPos ? n.scale : decimalPos;
    adjust = n.scale - decimalPos;
  }

  // Digit positions (counted from the decimal point leftwards) after which a
  // group separator follows.
  std::vector<int> separators;
  if (thousandSeps) {
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    for (int at = 3; numDigits > at; at += 3) separators.push_back(at);
  }
  int separatorIndex = static_cast<int>(separators.size()) - 1;

  std::string out;
  if (n.negative && section == 0 && n.scale != 0) out += '-';
  bool decimalWritten = false;
  std::size_t cur = 0;
  auto maybeSeparator = [&]() {
    if (thousandSeps && digPos > 1 && separatorIndex >= 0 && digPos == separators[separatorIndex] + 1) {
      out += ',';
      --separatorIndex;
    }
  };

  std::size_t src = section;
  while (src < format.size() && format[src] != ';') {
    char ch = format[src++];
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      while (adjust > 0) {
        const char d = n.DigitAt(cur);
        out += d != '\0' ? (++cur, d) : '0';
        maybeSeparator();
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char d = '\0';
        if (adjust < 0) {
          ++adjust;
          d = digPos <= firstDigit ? '0' : '\0';
        } else {
          const char held = n.DigitAt(cur);
          d = held != '\0' ? (++cur, held) : digPos > lastDigit ? '0' : '\0';
        }
        if (d != '\0') {
          out += d;
          maybeSeparator();
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        if (lastDigit < 0 || (decimalPos < digitCount && cur < n.digits.size())) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case '%':
        out += '%';
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < format.size() && format[src] != ch) out += format[src++];
        if (src < format.size()) ++src;
        break;
      case '\\':
        if (src < format.size()) out += format[src++];
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int zeros = 0;
        if (scientific) {
          if (src < format.size() && format[src] == '0') {
            ++zeros;
          } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
            positiveSign = true;
          } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
          } else {
            out += ch;
            break;
          }
          while (++src < format.size() && format[src] == '0') ++zeros;
          if (zeros > 10) zeros = 10;
          const int exponent = n.IsZero() ? 0 : n.scale - decimalPos;
          AppendExponent(out, exponent, ch, zeros, positiveSign);
          scientific = false;
        } else {
          out += ch;
          if (src < format.size()) {
            if (format[src] == '+' || format[src] == '-') out += format[src++];
            while (src < format.size() && format[src] == '0') out += format[src++];
          }
        }
        break;
      }
      default:
        out += ch;
        break;
    }
  }
  if (n.negative && section == 0 && n.scale == 0 && !out.empty()) out.insert(out.begin(), '-');
  return out;
}

std::string FloatingText(double value, bool single, std::string_view format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  int precision = -1;
  char fmt = ParseSpecifier(format, precision);
  if (fmt == '\0') return CustomNumber(ExactNumber(value), format);
  if (fmt == 'R' || fmt == 'r') {
    fmt = fmt == 'R' ? 'G' : 'g';
    precision = -1;
  }
  if (fmt == 'G' || fmt == 'g') {
    if (precision <= 0) {
      Number n = single ? ShortestNumber(static_cast<float>(value)) : ShortestNumber(value);
      // Short values keep the plain form up to the type's usual precision.
      const int maxDigits = std::max(static_cast<int>(n.digits.size()), single ? 7 : 15);
      return StandardNumber(std::move(n), fmt, maxDigits);
    }
    return StandardNumber(ExactNumber(value), fmt, precision);
  }
  if (fmt == 'D' || fmt == 'd' || fmt == 'X' || fmt == 'x') BadSpecifier();
  return StandardNumber(ExactNumber(value), fmt, precision);
}

std::string IntegerText(std::uint64_t magnitude, bool negative, std::uint64_t bits, int size, std::string_view format) {
  int precision = -1;
  const char fmt = ParseSpecifier(format, precision);
  if (fmt == '\0') return CustomNumber(IntegerNumber(magnitude, negative), format);
  switch (fmt) {
    case 'G':
    case 'g':
    case 'R':
    case 'r':
      if (precision <= 0 || fmt == 'R' || fmt == 'r') return (negative ? "-" : "") + std::to_string(magnitude);
      return StandardNumber(IntegerNumber(magnitude, negative), fmt, precision);
    case 'D':
    case 'd': {
      std::string digits = std::to_string(magnitude);
      if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
      return negative ? "-" + digits : digits;
    }
    case 'X':
    case 'x': {
      // Negative values show their two's complement in the type's width.
      const std::uint64_t value = size >= 8 ? bits : bits & ((std::uint64_t{1} << (size * 8)) - 1);
      char buffer[32];
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
      std::string digits(buffer, result.ptr);
      if (fmt == 'X')
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c); });
      if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
      return digits;
    }
    default:
      return StandardNumber(IntegerNumber(magnitude, negative), fmt, precision);
  }
}

// Width of a text in UTF-16 units, as the platform pads it.
std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

}  // namespace

FormatArg& FormatArg::operator=(const FormatArg& other) {
  if (this == &other) return *this;
  type_ = other.type_;
  size_ = other.size_;
  int_ = other.int_;
  uint_ = other.uint_;
  double_ = other.double_;
  dateTime_ = other.dateTime_;
  timeSpan_ = other.timeSpan_;
  owned_ = other.owned_;
  // Owned text must point at this copy's own buffer.
  const bool ownsText = other.text_.data() == other.owned_.data();
  text_ = ownsText ? std::string_view(owned_) : other.text_;
  return *this;
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
  switch (value.type_) {
    case FormatArg::Type::Null:
      return std::string();
    case FormatArg::Type::Bool:
      return value.int_ != 0 ? "True" : "False";
    case FormatArg::Type::String:
      return std::string(value.text_);
    case FormatArg::Type::Int: {
      const bool negative = value.int_ < 0;
      const std::uint64_t magnitude =
          negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value.int_) : static_cast<std::uint64_t>(value.int_);
      return IntegerText(magnitude, negative, static_cast<std::uint64_t>(value.int_), value.size_, format);
    }
    case FormatArg::Type::UInt:
      return IntegerText(value.uint_, false, value.uint_, value.size_, format);
    case FormatArg::Type::Double:
      return FloatingText(value.double_, false, format);
    case FormatArg::Type::Float:
      return FloatingText(value.double_, true, format);
    case FormatArg::Type::DateTime:
      return value.dateTime_.ToString(format);
    case FormatArg::Type::TimeSpan:
      return value.timeSpan_.ToString(format);
  }
  return std::string();
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  constexpr std::size_t kIndexLimit = 1'000'000;
  constexpr std::size_t kWidthLimit = 1'000'000;
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  const std::size_t len = format.size();
  std::size_t pos = 0;
  while (true) {
    char ch = '\0';
    while (pos < len) {
      ch = format[pos++];
      if (ch == '}') {
        if (pos < len && format[pos] == '}') {
          ++pos;
        } else {
          BadFormat();
        }
      } else if (ch == '{') {
        if (pos < len && format[pos] == '{') {
          ++pos;
        } else {
          --pos;
          break;
        }
      }
      out += ch;
    }
    if (pos == len) break;

    // A format item: {index[,alignment][:format]}
    ++pos;
    if (pos == len || (ch = format[pos]) < '0' || ch > '9') BadFormat();
    std::size_t index = 0;
    do {
      index = index * 10 + static_cast<std::size_t>(ch - '0');
      if (++pos == len) BadFormat();
      ch = format[pos];
    } while (ch >= '0' && ch <= '9' && index < kIndexLimit);
    if (index >= args.size()) throw FormatException(kFormatIndexMessage);

    while (pos < len && (ch = format[pos]) == ' ') ++pos;
    bool leftJustify = false;
    std::size_t width = 0;
    if (ch == ',') {
      ++pos;
      while (pos < len && format[pos] == ' ') ++pos;
      if (pos == len) BadFormat();
      ch = format[pos];
      if (ch == '-') {
        leftJustify = true;
        if (++pos == len) BadFormat();
        ch = format[pos];
      }
      if (ch < '0' || ch > '9') BadFormat();
      do {
        width = width * 10 + static_cast<std::size_t>(ch - '0');
        if (++pos == len) BadFormat();
        ch = format[pos];
      } while (ch >= '0' && ch <= '9' && width < kWidthLimit);
    }
    while (pos < len && (ch = format[pos]) == ' ') ++pos;

    std::string_view itemFormat;
    if (ch == ':') {
      const std::size_t start = ++pos;
      while (true) {
        if (pos == len) BadFormat();
        ch = format[pos];
        if (ch == '}') break;
        if (ch == '{') BadFormat();
        ++pos;
      }
      itemFormat = format.substr(start, pos - start);
    }
    if (ch != '}') BadFormat();
    ++pos;

    const std::string text = FormatValue(args[index], itemFormat);
    const std::size_t units = Utf16Length(text);
    const std::size_t padding = width > units ? width - units : 0;
    if (!leftJustify) out.append(padding, ' ');
    out += text;
    if (leftJustify) out.append(padding, ' ');
  }
  return out;
}

}  // namespace ZK
