/*
 * Expands composite format strings by alternating between two steps: CopyLiteralText copies text
 * until an item starts, then ReadItem parses that item and AppendAligned writes its formatted
 * argument. All the parsing helpers share one position, which each leaves at the first character
 * it did not consume. Malformed input throws, so no partial result is returned. FormatValue picks
 * the formatting by the argument's stored type and can also be used without a composite format.
 */
#include "core/util/Format.h"

#include "core/util/FormatDetail.h"
#include "core/util/NumberFormat.h"

namespace ZK {
namespace {

using detail::ThrowBadFormat;

constexpr std::size_t kIndexLimit = 1'000'000;
constexpr std::size_t kWidthLimit = 1'000'000;

// One "{index[,alignment][:format]}" of a composite format.
struct FormatItem {
  std::size_t index = 0;
  std::size_t width = 0;
  bool leftJustify = false;
  std::string_view format;
};

// Reads the format up to the next item, "{{" and "}}" as single braces;
// true when an item starts at `pos`.
bool CopyLiteralText(std::string_view format, std::size_t& pos, std::string& out) {
  const std::size_t len = format.size();
  while (pos < len) {
    const char ch = format[pos++];
    if (ch == '}') {
      if (pos == len || format[pos] != '}') ThrowBadFormat();
      ++pos;
    } else if (ch == '{') {
      if (pos == len || format[pos] != '{') {
        // Steps back onto the brace, because ReadItem expects `pos` there. For "a{{b{0}" the
        // output so far is "a{b" and `pos` is 4.
        --pos;
        return true;
      }
      ++pos;
    }
    out += ch;
  }
  return false;
}

// Reads digits up to `limit`; the format must go on after them.
std::size_t ReadItemNumber(std::string_view format, std::size_t& pos, std::size_t limit) {
  // The caller must ensure that `pos` is inside the format, as this read is unchecked.
  char ch = format[pos];
  if (ch < '0' || ch > '9') ThrowBadFormat();
  std::size_t value = 0;
  do {
    value = value * 10 + static_cast<std::size_t>(ch - '0');
    if (++pos == format.size()) ThrowBadFormat();
    // Stopping once the value reaches the limit keeps it from overflowing: with a limit of
    // 1,000,000 it can't pass 9,999,999. A digit left unread then fails the caller's check for the
    // closing brace.
    ch = format[pos];
  } while (ch >= '0' && ch <= '9' && value < limit);
  return value;
}

void SkipSpaces(std::string_view format, std::size_t& pos) {
  while (pos < format.size() && format[pos] == ' ') ++pos;
}

// ",[-]width" after the index, spaces allowed before the sign.
void ReadAlignment(std::string_view format, std::size_t& pos, FormatItem& item) {
  ++pos;
  SkipSpaces(format, pos);
  if (pos == format.size()) ThrowBadFormat();
  if (format[pos] == '-') {
    item.leftJustify = true;
    if (++pos == format.size()) ThrowBadFormat();
  }
  item.width = ReadItemNumber(format, pos, kWidthLimit);
}

// ":format" up to the closing brace, which stays unread.
std::string_view ReadItemFormat(std::string_view format, std::size_t& pos) {
  const std::size_t start = ++pos;
  while (true) {
    if (pos == format.size()) ThrowBadFormat();
    const char ch = format[pos];
    if (ch == '}') break;
    // An item's format can't contain braces, not even doubled ones.
    if (ch == '{') ThrowBadFormat();
    ++pos;
  }
  return format.substr(start, pos - start);
}

// `pos` is at the item's '{'; it ends past the closing '}'.
FormatItem ReadItem(std::string_view format, std::size_t& pos, std::size_t argCount) {
  // For "{1,-6:00}" this yields index 1, width 6, left-justified, format "00". Spaces are skipped
  // after the index and after the width, but not before the index.
  FormatItem item;
  if (++pos == format.size()) ThrowBadFormat();
  item.index = ReadItemNumber(format, pos, kIndexLimit);
  if (item.index >= argCount) throw FormatException(kFormatIndexMessage);
  SkipSpaces(format, pos);
  if (pos < format.size() && format[pos] == ',') {
    ReadAlignment(format, pos, item);
    SkipSpaces(format, pos);
  }
  if (pos < format.size() && format[pos] == ':') item.format = ReadItemFormat(format, pos);
  if (pos == format.size() || format[pos] != '}') ThrowBadFormat();
  ++pos;
  return item;
}

// Width of a text in UTF-16 units, as the platform pads it.
std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Continuation bytes (10xxxxxx) add nothing. A lead byte from 0xF0 up starts a code point
    // above U+FFFF, which takes a surrogate pair in UTF-16 and so counts as two.
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

void AppendAligned(std::string& out, const std::string& text, const FormatItem& item) {
  const std::size_t units = Utf16Length(text);
  // The width is a minimum: longer text is kept whole, and the comparison prevents the unsigned
  // subtraction from wrapping.
  const std::size_t padding = item.width > units ? item.width - units : 0;
  if (!item.leftJustify) out.append(padding, ' ');
  out += text;
  if (item.leftJustify) out.append(padding, ' ');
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
  // Copying the view alone would leave it pointing into the other object's string, which may be a
  // temporary. Borrowed text keeps pointing at the caller's characters.
  text_ = ownsText ? std::string_view(owned_) : other.text_;
  return *this;
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
  switch (value.type_) {
    case FormatArg::Type::Null:
      // Null gives empty text, which FormatArgs still pads to the item's width.
      return std::string();
    case FormatArg::Type::Bool:
      return value.int_ != 0 ? "True" : "False";
    case FormatArg::Type::String:
      return std::string(value.text_);
    case FormatArg::Type::Int: {
      const bool negative = value.int_ < 0;
      // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose magnitude
      // doesn't fit in int64_t. The raw bits are passed as well, along with the size of the
      // original type.
      const std::uint64_t magnitude =
          negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value.int_) : static_cast<std::uint64_t>(value.int_);
      return detail::IntegerText(magnitude, negative, static_cast<std::uint64_t>(value.int_), value.size_, format);
    }
    case FormatArg::Type::UInt:
      return detail::IntegerText(value.uint_, false, value.uint_, value.size_, format);
    case FormatArg::Type::Double:
      return detail::FloatingText(value.double_, false, format);
    case FormatArg::Type::Float:
      // A float is stored widened to double, so the flag is what tells FloatingText the original
      // precision.
      return detail::FloatingText(value.double_, true, format);
    case FormatArg::Type::DateTime:
      return value.dateTime_.ToString(format);
    case FormatArg::Type::TimeSpan:
      return value.timeSpan_.ToString(format);
  }
  return std::string();
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  // The reserve is only an estimate to save reallocations; the text may grow past it.
  out.reserve(format.size() + 16 * args.size());
  std::size_t pos = 0;
  while (CopyLiteralText(format, pos, out)) {
    const FormatItem item = ReadItem(format, pos, args.size());
    AppendAligned(out, FormatValue(args[item.index], item.format), item);
  }
  return out;
}

}  // namespace ZK
