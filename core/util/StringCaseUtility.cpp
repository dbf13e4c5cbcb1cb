/*
 * Converts the case of UTF-8 text by decoding it to code points, mapping those one at a time
 * through the wide-character functions of a single cached locale, and encoding the result again.
 * Working on code points lets the methods index and count characters instead of bytes. Capitalize,
 * ToTitleCase and ToSentenceCase lower the whole text first and then raise chosen characters, so
 * capitals in the input are lost; the first-character forms leave the rest of a longer text as it
 * was. ConvertCase only picks one of these methods.
 */
#include "core/util/StringCaseUtility.h"

#include <langinfo.h>
#include <locale.h>
#include <wctype.h>

#include <cstring>
#include <string_view>

namespace ZK {

namespace {

// ---- UTF-8 ----

std::u32string Decode(std::string_view s) {
  // Each step consumes at least one byte and adds one code point, so the byte count is enough
  // room.
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int extra;
    if (c < 0x80) {
      cp = c;
      extra = 0;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // stays within bounds.
    if (i + static_cast<size_t>(extra) >= s.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Only the lead byte is skipped, so a good character after it survives: bytes C3 41 give
      // U+FFFD and then "A".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// The size of the code point picks one to four bytes. U+00E9 takes the second branch: 0xC0 | 3 is
// C3 and 0x80 | 0x29 is A9.
std::string Encode(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t cp : s) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

// ---- locale ----

locale_t CaseLocale() {
  // Runs once, on first use, and the handle is kept for the life of the program. Being a separate
  // locale object, it leaves the global locale untouched.
  static const locale_t loc = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    // The callers pass Unicode code points, so an environment locale with another codeset is
    // turned down here and released below before the fallback is opened.
    if (l != static_cast<locale_t>(nullptr) && std::strcmp(nl_langinfo_l(CODESET, l), "UTF-8") == 0) return l;
    if (l != static_cast<locale_t>(nullptr)) freelocale(l);
    l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (l != static_cast<locale_t>(nullptr)) return l;
    // Last resort, where only ASCII letters can be counted on to change case.
    return newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
  }();
  return loc;
}

char32_t Upper(char32_t c) { return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), CaseLocale())); }
char32_t Lower(char32_t c) { return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), CaseLocale())); }
bool IsLetter(char32_t c) { return iswalpha_l(static_cast<wint_t>(c), CaseLocale()) != 0; }
bool IsDigit(char32_t c) { return iswdigit_l(static_cast<wint_t>(c), CaseLocale()) != 0 || (c >= U'0' && c <= U'9'); }
bool IsWhiteSpace(char32_t c) {
  // The no-break space and the next-line character count as white space whatever the locale says.
  return iswspace_l(static_cast<wint_t>(c), CaseLocale()) != 0 || c == U'\u00A0' || c == U'\u0085';
}
// Blocks of combining marks. Counting them as part of a word keeps a letter followed by a separate
// accent from ending the word early.
bool IsMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}
bool IsWordChar(char32_t c) { return IsLetter(c) || IsDigit(c) || IsMark(c) || c == U'_'; }

std::u32string MapAll(std::u32string s, char32_t (*map)(char32_t)) {
  for (char32_t& c : s) c = map(c);
  return s;
}

bool IsSentenceEnd(char32_t c) {
  return c == U'.' || c == U':' || c == U'!' || c == U'?' || c == U';' || c == U'\n' || c == U'\r';
}

}  // namespace

std::string StringCaseUtility::ToLower(const std::string& s) { return Encode(MapAll(Decode(s), Lower)); }

std::string StringCaseUtility::ToUpper(const std::string& s) { return Encode(MapAll(Decode(s), Upper)); }

std::string StringCaseUtility::Capitalize(const std::string& s) {
  std::u32string text = MapAll(Decode(s), Lower);
  // Starts as false so that a word character at the very start is raised. A digit also opens a
  // word, so "3d model" gives "3d Model".
  bool previousIsWord = false;
  for (char32_t& c : text) {
    bool word = IsWordChar(c);
    if (word && !previousIsWord) c = Upper(c);
    previousIsWord = word;
  }
  return Encode(text);
}

std::string StringCaseUtility::ToTitleCase(const std::string& s) {
  std::u32string text = MapAll(Decode(s), Lower);
  size_t i = 0;
  while (i < text.size()) {
    // Digits before a word are passed over without opening it, so "3d model" gives "3D Model",
    // unlike Capitalize.
    if (!IsLetter(text[i])) {
      ++i;
      continue;
    }
    text[i] = Upper(text[i]);
    ++i;
    // The rest of the word stays lower case; digits, marks and
    // apostrophes belong to the word, anything else ends it.
    while (i < text.size() && (IsLetter(text[i]) || IsDigit(text[i]) || IsMark(text[i]) || text[i] == U'\'')) ++i;
  }
  return Encode(text);
}

std::string StringCaseUtility::FirstCharToUpper(const std::string& s) {
  std::u32string text = Decode(s);
  // The length is in code points, so a lone two-byte letter counts as one. This branch also takes
  // the empty text, for which text[0] below would not be valid.
  if (text.size() < 2) return Encode(MapAll(std::move(text), Upper));
  text[0] = Upper(text[0]);
  return Encode(text);
}

std::string StringCaseUtility::FirstCharToLower(const std::string& s) {
  std::u32string text = Decode(s);
  if (text.size() < 2) return Encode(MapAll(std::move(text), Lower));
  text[0] = Lower(text[0]);
  return Encode(text);
}

std::string StringCaseUtility::ToSentenceCase(const std::string& input) {
  std::u32string text = MapAll(Decode(input), Lower);
  std::u32string result;
  result.reserve(text.size());
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && !IsSentenceEnd(text[end])) ++end;
    // Also guarantees progress when the piece starts on a closing character: "..." becomes three
    // pieces of one character each.
    if (end < text.size()) ++end;  // the piece keeps its closing character
    std::u32string_view piece(text.data() + start, end - start);
    start = end;

    size_t blanks = 0;
    while (blanks < piece.size() && piece[blanks] == U' ') ++blanks;
    // Leading spaces are copied first, so for " how are you?" the search for the first character
    // begins at "h".
    result.append(blanks, U' ');
    std::u32string_view rest = piece.substr(blanks);
    size_t first = 0;
    while (first < rest.size() && IsWhiteSpace(rest[first])) ++first;
    if (first == rest.size()) {
      // Only white space (a line break after a line break): kept as it is.
      result.append(rest);
      continue;
    }
    result += Upper(rest[first]);
    result.append(rest.substr(first + 1));
  }
  return Encode(result);
}

std::string StringCaseUtility::ToAlternateCase(const std::string& s, bool flip) {
  std::u32string text = Decode(s);
  // Spaces and punctuation take up positions too. Without flip "hello" gives "HeLlO", and with it
  // "hElLo".
  for (size_t i = 0; i < text.size(); ++i) {
    bool odd = (i % 2) == 1;
    text[i] = (odd != flip) ? Lower(text[i]) : Upper(text[i]);
  }
  return Encode(text);
}

std::string StringCaseUtility::ConvertCase(const std::string& s, StringCases stringCase) {
  switch (stringCase) {
    case StringCases::lower:
      return ToLower(s);
    case StringCases::UPPER:
      return ToUpper(s);
    case StringCases::Capitalized:
      return Capitalize(s);
    case StringCases::Title:
      return ToTitleCase(s);
    case StringCases::aLtErNaTiNg:
      return ToAlternateCase(s, false);
    case StringCases::InVeRsE:
      return ToAlternateCase(s, true);
    case StringCases::Sentences:
      return ToSentenceCase(s);
    case StringCases::FirstToUpper:
      return FirstCharToUpper(s);
    case StringCases::FirstToLower:
      return FirstCharToLower(s);
  }
  // Reached only by a value outside the enumerators, such as a number cast to the enum; the text
  // comes back without being decoded.
  return s;
}

}  // namespace ZK
