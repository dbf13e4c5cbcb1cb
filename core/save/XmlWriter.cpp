/*
 * Builds XML by appending to one string, steered by a stack of open elements and a flag that says
 * the latest start tag still lacks its '>'. Leaving that tag open lets attributes follow it, and
 * lets an element that ends at once become " />"; the first text or child closes it. Each stack
 * entry records whether its element has held text or children, which decides where indentation may
 * go. Values pass through Escape, which copies plain runs whole; element and attribute names are
 * written as given.
 */
#include "core/save/XmlWriter.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace ZK::Serialization {

XmlWriter::XmlWriter(bool indented, std::string prefix) : out_(std::move(prefix)), indented_(indented) {}

void XmlWriter::CloseStartTag() {
  if (startTagOpen_) {
    out_ += '>';
    startTagOpen_ = false;
  }
}

void XmlWriter::WriteStartElement(std::string_view name) {
  if (name.empty()) throw std::invalid_argument("name");
  CloseStartTag();
  if (!open_.empty()) open_.back().hasElements = true;
  // A root element gets a new line only after a prefix that ends in '>'. Inside a parent that
  // already holds text there is no indentation, as the added whitespace would become part of that
  // text.
  if (indented_ && (open_.empty() ? !out_.empty() && out_.back() == '>' : !open_.back().hasText)) {
    out_ += '\n';
    out_.append(open_.size(), '\t');
  }
  out_ += '<';
  out_ += name;
  open_.push_back(Open{std::string(name)});
  startTagOpen_ = true;
}

void XmlWriter::WriteAttributeString(std::string_view name, std::string_view value) {
  if (!startTagOpen_) throw std::logic_error("an attribute must follow its element's start");
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  Escape(out_, value, true);
  out_ += '"';
}

void XmlWriter::WriteString(std::string_view text) {
  if (open_.empty()) throw std::logic_error("text outside an element");
  // Returning before the start tag is closed keeps an element with empty text as "<a />".
  if (text.empty()) return;
  CloseStartTag();
  open_.back().hasText = true;
  Escape(out_, text, false);
}

void XmlWriter::WriteEndElement() {
  if (open_.empty()) throw std::logic_error("no element to end");
  const Open top = std::move(open_.back());
  // Popping first makes open_.size() the element's own level, so its end tag lines up with its
  // start tag.
  open_.pop_back();
  if (startTagOpen_) {
    out_ += " />";
    startTagOpen_ = false;
    return;
  }
  if (indented_ && top.hasElements && !top.hasText) {
    out_ += '\n';
    out_.append(open_.size(), '\t');
  }
  out_ += "</";
  out_ += top.name;
  out_ += '>';
}

void XmlWriter::WriteElementString(std::string_view name, std::string_view text) {
  WriteStartElement(name);
  WriteString(text);
  WriteEndElement();
}

// Elements still open are dropped without end tags, and the constructor's prefix is not put back
// for the next text.
std::string XmlWriter::Release() {
  std::string text;
  text.swap(out_);
  open_.clear();
  startTagOpen_ = false;
  return text;
}

namespace {

// Characters that text (bit 1) or attribute values (bit 2) must escape.
struct EscapeTable {
  std::uint8_t v[256];
  constexpr EscapeTable() : v{} {
    for (int c = 0; c < 0x20; ++c) v[c] = 3;
    // A reader turns a literal newline or tab in an attribute into a space, so they are escaped
    // there but stay literal in text.
    v[static_cast<unsigned char>('\n')] = 2;
    v[static_cast<unsigned char>('\t')] = 2;
    v[static_cast<unsigned char>('<')] = 3;
    v[static_cast<unsigned char>('>')] = 3;
    v[static_cast<unsigned char>('&')] = 3;
    v[static_cast<unsigned char>('"')] = 2;
  }
};

constexpr EscapeTable kEscape{};

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// A zero byte borrows and sets its high bit; ~w drops bytes that had it set already. The borrow
// can also mark a 0x01 above a real zero, which does no harm as only zero or nonzero counts.
constexpr std::uint64_t HasZeroByte(std::uint64_t w) { return (w - kOnes) & ~w & kHighs; }

// Whether eight bytes may hold a character to escape: a control character
// or one of the markup characters. Exact enough to skip a word: a hit only
// sends the word through the table.
bool MayNeedEscape(const unsigned char* p, bool attribute) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  // Marks bytes below 0x20: 0x1F - 0x20 sets the high bit, 0x20 - 0x20 does not. UTF-8 bytes from
  // 0x80 up are masked out by ~w.
  std::uint64_t hit = (w - kOnes * 0x20) & ~w & kHighs;
  hit |= HasZeroByte(w ^ (kOnes * '<')) | HasZeroByte(w ^ (kOnes * '>')) | HasZeroByte(w ^ (kOnes * '&'));
  if (attribute) hit |= HasZeroByte(w ^ (kOnes * '"'));
  return hit != 0;
}

}  // namespace

void XmlWriter::Escape(std::string& out, std::string_view text, bool attribute) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::uint8_t mask = attribute ? 2 : 1;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t plain = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Long plain runs (Base64 values) go eight bytes at a time.
    while (i + 8 <= n && !MayNeedEscape(p + i, attribute)) i += 8;
    // The skip can land exactly on the end, as with 16 plain bytes, where p[i] must not be read.
    if (i >= n) break;
    const unsigned char c = p[i];
    if (!(kEscape.v[c] & mask)) continue;
    out.append(text.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\n':
        out += "&#xA;";
        break;
      case '\t':
        out += "&#x9;";
        break;
      default:
        // Carriage returns and control characters are written as
        // references so that they read back unchanged.
        out += "&#x";
        // No leading zero: 0x0D gives "&#xD;" and 0x1F gives "&#x1F;".
        if (c >= 0x10) out += kHex[c >> 4];
        out += kHex[c & 15];
        out += ';';
        break;
    }
  }
  out.append(text.data() + plain, n - plain);
}

}  // namespace ZK::Serialization
