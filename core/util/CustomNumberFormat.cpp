#include <algorithm>
#include <vector>

#include "core/util/FormatScanner.h"
#include "core/util/NumberFormat.h"

namespace ZK::detail {
namespace {

constexpr FormatSyntax kNumberSyntax{.runLetters = "", .sections = true, .exponents = true};
constexpr int kNoZero = 0x7FFFFFFF;

// Where section `section` (0 positive, 1 negative, 2 zero) starts; 0 when
// the format has no such section or leaves it empty.
std::size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  FormatScanner scanner(format, kNumberSyntax);
  while (!scanner.AtEnd()) {
    if (scanner.Next().kind != FormatPieceKind::SectionEnd || --section != 0) continue;
    const std::string_view rest = scanner.Rest();
    return !rest.empty() && rest.front() != ';' ? scanner.Position() : 0;
  }
  return 0;
}

// What the placeholders of one section ask for, counted in placeholders
// ('0' and '#') from the section's start.
struct SectionLayout {
  int digitCount = 0;
  int decimalPos = -1;      // placeholders before the decimal point
  int firstZero = kNoZero;  // placeholders before the first '0'
  int lastZero = 0;         // placeholders up to the last '0'
  bool scientific = false;
  int thousandPos = -1;       // where the last run of ',' stands
  int thousandCount = 0;      // and its length
  bool thousandSeps = false;  // group the integer digits
  int scaleAdjust = 0;        // powers of ten the value is scaled by
};

void NoteGroupSeparator(SectionLayout& s) {
  if (s.digitCount == 0 || s.decimalPos >= 0) return;
  if (s.thousandPos >= 0) {
    if (s.thousandPos == s.digitCount) {
      ++s.thousandCount;
      return;
    }
    s.thousandSeps = true;
  }
  s.thousandPos = s.digitCount;
  s.thousandCount = 1;
}

// `rest` is the format after the piece.
void NotePiece(SectionLayout& s, const FormatPiece& piece, std::string_view rest) {
  if (piece.kind == FormatPieceKind::Exponent) s.scientific = true;
  if (piece.kind != FormatPieceKind::Character) return;
  switch (piece.symbol) {
    case '#':
      ++s.digitCount;
      break;
    case '0':
      if (s.firstZero == kNoZero) s.firstZero = s.digitCount;
      s.lastZero = ++s.digitCount;
      break;
    case '.':
      if (s.decimalPos < 0) s.decimalPos = s.digitCount;
      break;
    case ',':
      NoteGroupSeparator(s);
      break;
    case '%':
      s.scaleAdjust += 2;
      break;
    case '\xE2':
      // U+2030 PER MILLE SIGN, E2 80 B0 in UTF-8.
      if (rest.starts_with("\x80\xB0")) s.scaleAdjust += 3;
      break;
    default:
      break;
  }
}

SectionLayout ReadLayout(std::string_view format, std::size_t section) {
  SectionLayout s;
  FormatScanner scanner(format, kNumberSyntax, section);
  while (!scanner.AtEnd()) {
    const FormatPiece piece = scanner.Next();
    if (piece.kind == FormatPieceKind::SectionEnd) break;
    NotePiece(s, piece, scanner.Rest());
  }
  if (s.decimalPos < 0) s.decimalPos = s.digitCount;
  // Commas right before the decimal point divide by a thousand each.
  if (s.thousandPos >= 0) {
    if (s.thousandPos == s.decimalPos) {
      s.scaleAdjust -= s.thousandCount * 3;
    } else {
      s.thousandSeps = true;
    }
  }
  return s;
}

// Scales and rounds `n` to the digits the layout shows; true when a value
// that was not zero rounded to zero.
bool RoundToLayout(DecimalNumber& n, const SectionLayout& s) {
  if (n.IsZero()) {
    n.negative = false;
    n.scale = 0;
    return false;
  }
  n.scale += s.scaleAdjust;
  RoundNumber(n, s.scientific ? s.digitCount : n.scale + s.digitCount - s.decimalPos);
  return n.IsZero();
}

// Writes one section's pieces around the digits of a rounded number.
class SectionWriter {
 public:
  SectionWriter(const DecimalNumber& n, const SectionLayout& s)
      : n_(n),
        s_(s),
        firstZero_(s.firstZero < s.decimalPos ? s.decimalPos - s.firstZero : 0),
        lastZero_(s.lastZero > s.decimalPos ? s.decimalPos - s.lastZero : 0),
        digPos_(s.scientific ? s.decimalPos : std::max(n.scale, s.decimalPos)),
        adjust_(s.scientific ? 0 : n.scale - s.decimalPos),
        scientific_(s.scientific) {
    if (s.thousandSeps) PlanSeparators();
  }

  void Write(const FormatPiece& piece);
  std::string& Text() { return out_; }

 private:
  void PlanSeparators();
  void WriteCharacter(char ch);
  void WriteHeldDigits();
  void WritePlaceholder();
  void WriteDecimalPoint();
  void WriteExponent(const FormatPiece& piece);
  void WriteSeparatorIfDue();

  const DecimalNumber& n_;
  const SectionLayout& s_;
  const int firstZero_;  // from the decimal point leftwards, where '0' starts showing
  const int lastZero_;   // and rightwards (negative), where it stops
  int digPos_;           // the digit position the next placeholder stands for
  int adjust_;           // digits beyond the placeholders (>0) or placeholders beyond the digits (<0)
  bool scientific_;      // the exponent is still to come
  bool decimalWritten_ = false;
  std::size_t cur_ = 0;  // the next digit of n_ to write
  // Digit positions (counted from the decimal point leftwards) after which a
  // group separator follows, and the next one due.
  std::vector<int> separators_;
  int separatorIndex_ = -1;
  std::string out_;
};

void SectionWriter::PlanSeparators() {
  const int totalDigits = digPos_ + (adjust_ < 0 ? adjust_ : 0);
  const int numDigits = firstZero_ > totalDigits ? firstZero_ : totalDigits;
  for (int at = 3; numDigits > at; at += 3) separators_.push_back(at);
  separatorIndex_ = static_cast<int>(separators_.size()) - 1;
}

void SectionWriter::Write(const FormatPiece& piece) {
  switch (piece.kind) {
    case FormatPieceKind::Character:
      WriteCharacter(piece.symbol);
      break;
    case FormatPieceKind::Exponent:
      if (scientific_) {
        WriteExponent(piece);
      } else {
        out_ += piece.text;
      }
      break;
    default:
      out_ += piece.text;
      break;
  }
}

void SectionWriter::WriteCharacter(char ch) {
  if (adjust_ > 0 && (ch == '#' || ch == '0' || ch == '.')) WriteHeldDigits();
  switch (ch) {
    case '#':
    case '0':
      WritePlaceholder();
      break;
    case '.':
      WriteDecimalPoint();
      break;
    case ',':
      break;
    default:
      out_ += ch;
      break;
  }
}

// The integer digits that have no placeholder of their own go before the
// first one.
void SectionWriter::WriteHeldDigits() {
  while (adjust_ > 0) {
    const char d = n_.DigitAt(cur_);
    out_ += d != '\0' ? (++cur_, d) : '0';
    WriteSeparatorIfDue();
    --digPos_;
    --adjust_;
  }
}

void SectionWriter::WritePlaceholder() {
  char d = '\0';
  if (adjust_ < 0) {
    ++adjust_;
    d = digPos_ <= firstZero_ ? '0' : '\0';
  } else {
    const char held = n_.DigitAt(cur_);
    d = held != '\0' ? (++cur_, held) : digPos_ > lastZero_ ? '0' : '\0';
  }
  if (d != '\0') {
    out_ += d;
    WriteSeparatorIfDue();
  }
  --digPos_;
}

void SectionWriter::WriteDecimalPoint() {
  if (digPos_ != 0 || decimalWritten_) return;
  if (lastZero_ < 0 || (s_.decimalPos < s_.digitCount && cur_ < n_.digits.size())) {
    out_ += '.';
    decimalWritten_ = true;
  }
}

void SectionWriter::WriteExponent(const FormatPiece& piece) {
  const char sign = piece.text.size() > 1 ? piece.text[1] : '0';
  const int zeros = static_cast<int>(piece.text.size()) - (sign == '0' ? 1 : 2);
  const int exponent = n_.IsZero() ? 0 : n_.scale - s_.decimalPos;
  AppendExponent(out_, exponent, piece.symbol, zeros > 10 ? 10 : zeros, sign == '+');
  scientific_ = false;
}

void SectionWriter::WriteSeparatorIfDue() {
  if (s_.thousandSeps && digPos_ > 1 && separatorIndex_ >= 0 && digPos_ == separators_[separatorIndex_] + 1) {
    out_ += ',';
    --separatorIndex_;
  }
}

std::string WriteSection(const DecimalNumber& n, const SectionLayout& s, std::string_view format, std::size_t section) {
  // Only the first section shows the sign; the others write their own.
  const bool showSign = n.negative && section == 0;
  SectionWriter writer(n, s);
  std::string& out = writer.Text();
  if (showSign && n.scale != 0) out += '-';
  FormatScanner scanner(format, kNumberSyntax, section);
  while (!scanner.AtEnd()) {
    const FormatPiece piece = scanner.Next();
    if (piece.kind == FormatPieceKind::SectionEnd) break;
    writer.Write(piece);
  }
  if (showSign && n.scale == 0 && !out.empty()) out.insert(out.begin(), '-');
  return std::move(out);
}

}  // namespace

std::string CustomNumber(DecimalNumber n, std::string_view format) {
  std::size_t section = FindSection(format, n.IsZero() ? 2 : n.negative ? 1 : 0);
  SectionLayout layout = ReadLayout(format, section);
  if (RoundToLayout(n, layout)) {
    const std::size_t zeroSection = FindSection(format, 2);
    if (zeroSection != section) {
      section = zeroSection;
      layout = ReadLayout(format, section);
      RoundToLayout(n, layout);
    }
  }
  return WriteSection(n, layout, format, section);
}

}  // namespace ZK::detail
