/*
 * Cuts a custom format into typed pieces, with the syntax flags deciding which characters are
 * special. Next picks a helper by the character at pos_; the helper builds the piece and moves
 * pos_ past it. Piece texts are views into the caller's format, so that string must outlive them.
 */
#include "core/util/FormatScanner.h"

#include "core/util/FormatDetail.h"

namespace ZK::detail {

FormatPiece FormatScanner::Next() {
  const char c = format_[pos_];
  if (c == '\'' || c == '"') return Quoted();
  if (c == '\\') return Marked(FormatPieceKind::Escaped);
  if (c == '%' && syntax_.loneSpecifiers) return Marked(FormatPieceKind::Lone);
  if (c == ';' && syntax_.sections) return Take(FormatPieceKind::SectionEnd, 1);
  if ((c == 'E' || c == 'e') && syntax_.exponents) {
    const std::size_t length = ExponentLength();
    // A letter without zeros behind it falls through and becomes a run or a plain character.
    if (length > 0) return Take(FormatPieceKind::Exponent, length);
  }
  if (syntax_.runLetters.find(c) != std::string_view::npos) return Take(FormatPieceKind::Run, RunLength());
  return Take(FormatPieceKind::Character, 1);
}

FormatPiece FormatScanner::Take(FormatPieceKind kind, std::size_t length) noexcept {
  FormatPiece piece{kind, format_[pos_], format_.substr(pos_, length)};
  pos_ += length;
  return piece;
}

FormatPiece FormatScanner::Marked(FormatPieceKind kind) {
  FormatPiece piece{kind, format_[pos_], format_.substr(pos_ + 1, 1)};
  if (syntax_.strictMarks && (piece.text.empty() || (kind == FormatPieceKind::Lone && piece.text == "%"))) {
    ThrowBadFormat();
  }
  // At the end of the format the text is empty, so only the mark itself is stepped over.
  pos_ += 1 + piece.text.size();
  return piece;
}

FormatPiece FormatScanner::Quoted() noexcept {
  const char quote = format_[pos_];
  const std::size_t start = pos_ + 1;
  std::size_t end = start;
  while (end < format_.size() && format_[end] != quote) {
    // Stepping over both characters keeps an escaped quote from ending the text. A backslash that
    // ends the format counts as one character, so end never passes the size.
    end += syntax_.escapesInQuotes && format_[end] == '\\' && end + 1 < format_.size() ? 2 : 1;
  }
  const bool closed = end < format_.size();
  pos_ = closed ? end + 1 : format_.size();
  return FormatPiece{FormatPieceKind::Quoted, quote, format_.substr(start, end - start), closed};
}

// 0 when the letter at the position starts no exponent.
std::size_t FormatScanner::ExponentLength() const noexcept {
  std::size_t end = pos_ + 1;
  if (end < format_.size() && (format_[end] == '+' || format_[end] == '-')) ++end;
  const std::size_t zeros = end;
  while (end < format_.size() && format_[end] == '0') ++end;
  // The length covers letter, sign and zeros: "E+00" gives 4, while "E+" gives 0.
  return end > zeros ? end - pos_ : 0;
}

std::size_t FormatScanner::RunLength() const noexcept {
  std::size_t end = pos_;
  while (end < format_.size() && format_[end] == format_[pos_]) ++end;
  return end - pos_;
}

void AppendUnescaped(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    out += text[i];
  }
}

}  // namespace ZK::detail
