#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ZK::detail {

// What the characters of one family of custom formats (numbers, dates,
// durations) are to the scanner. Every family knows quotes and the
// backslash; the rest is chosen here.
struct FormatSyntax {
  // Letters whose repeats make one piece ("yyyy", "HH"); any other
  // character is a piece on its own.
  std::string_view runLetters;
  // A backslash inside quotes keeps the character after it, a quote too.
  bool escapesInQuotes = false;
  // '%' takes the one character after it as a lone specifier ("%d").
  bool loneSpecifiers = false;
  // ';' ends a section.
  bool sections = false;
  // 'E' or 'e' followed by zeros, with an optional sign between ("E+00").
  bool exponents = false;
  // A backslash or '%' with nothing to mark (the format ends, or "%%")
  // throws ZK::FormatException.
  bool strictMarks = false;
};

enum class FormatPieceKind {
  Character,   // a character with no other role
  Run,         // a run of one run letter
  Quoted,      // the text between two quotes, escapes left in
  Escaped,     // the character after a backslash
  Lone,        // the specifier after '%'
  SectionEnd,  // ';'
  Exponent,    // an exponent: its letter, sign and zeros
};

struct FormatPiece {
  FormatPieceKind kind = FormatPieceKind::Character;
  // The character the piece starts with: the letter, the quote, '\\', '%'.
  char symbol = '\0';
  // Character: itself. Run and Exponent: the whole piece. Quoted: the text
  // inside. Escaped and Lone: the one character after the mark, empty when
  // the format ends first (unless the syntax has strict marks).
  std::string_view text;
  // Quoted: whether the closing quote was found (without it the text runs
  // to the end of the format).
  bool closed = true;

  int Count() const noexcept { return static_cast<int>(text.size()); }
};

// Splits a custom format into its pieces, left to right; what a piece means
// is left to the caller.
class FormatScanner {
 public:
  FormatScanner(std::string_view format, const FormatSyntax& syntax, std::size_t start = 0) noexcept
      : format_(format), syntax_(syntax), pos_(start < format.size() ? start : format.size()) {}

  bool AtEnd() const noexcept { return pos_ >= format_.size(); }
  // Where the next piece starts.
  std::size_t Position() const noexcept { return pos_; }
  // The format from the next piece on.
  std::string_view Rest() const noexcept { return format_.substr(pos_); }
  // The next piece; not to be called at the end.
  FormatPiece Next();

 private:
  FormatPiece Take(FormatPieceKind kind, std::size_t length) noexcept;
  FormatPiece Marked(FormatPieceKind kind);
  FormatPiece Quoted() noexcept;
  std::size_t ExponentLength() const noexcept;
  std::size_t RunLength() const noexcept;

  std::string_view format_;
  FormatSyntax syntax_;
  std::size_t pos_;
};

// Appends quoted text as it reads: each backslash dropped, the character
// after it kept.
void AppendUnescaped(std::string& out, std::string_view text);

}  // namespace ZK::detail
