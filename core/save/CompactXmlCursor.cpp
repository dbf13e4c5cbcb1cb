/*
 * Scans compact XML text in place, from a position that only moves forward. ReadText alternates
 * between two steps: a vector search for the next character that needs attention, copying the
 * plain run before it, and ReadReference, which resolves an entity and says where to go on. A tag
 * start ends the text successfully; a carriage return, a NUL, the end of input or an unaccepted
 * reference ends it with false.
 */
#include "core/save/CompactXmlCursor.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ZK::Serialization {

namespace {

bool Special(char c) { return c == '<' || c == '&' || c == '\r' || c == '\0'; }

// The first '<', '&', carriage return or NUL in [p, end), else end.
const char* FindSpecialPlain(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i lt = _mm_set1_epi8('<');
  const __m128i amp = _mm_set1_epi8('&');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i nul = _mm_setzero_si128();
  // Full blocks only, so no load reads past end; the remaining 0 to 15 bytes go through the plain
  // loop below.
  for (; end - p >= 16; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lt), _mm_cmpeq_epi8(v, amp)),
                                     _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, nul)));
    // Bit n of the mask stands for byte n, so the lowest set bit is the earliest match: a mask of
    // 0b101000 gives p + 3.
    if (const int bits = _mm_movemask_epi8(hit)) return p + __builtin_ctz(static_cast<unsigned>(bits));
  }
#endif
  while (p < end && !Special(*p)) ++p;
  return p;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define ZK_FIND_AVX2 1

// The same 32 bytes at a time; the texts of a store run to hundreds of bytes.
__attribute__((target("avx2"))) const char* FindSpecialAvx2(const char* p, const char* end) {
  const __m256i lt = _mm256_set1_epi8('<');
  const __m256i amp = _mm256_set1_epi8('&');
  const __m256i cr = _mm256_set1_epi8('\r');
  const __m256i nul = _mm256_setzero_si256();
  for (; end - p >= 32; p += 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i hit = _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(v, lt), _mm256_cmpeq_epi8(v, amp)),
                                        _mm256_or_si256(_mm256_cmpeq_epi8(v, cr), _mm256_cmpeq_epi8(v, nul)));
    if (const auto bits = static_cast<unsigned>(_mm256_movemask_epi8(hit))) return p + __builtin_ctz(bits);
  }
  // Fewer than 32 bytes are left here; the narrower search takes them and returns end when nothing
  // matches.
  return FindSpecialPlain(p, end);
}
#endif

const char* FindSpecial(const char* p, const char* end) {
#ifdef ZK_FIND_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return FindSpecialAvx2(p, end);
#endif
  return FindSpecialPlain(p, end);
}

bool StartsWith(const char* p, const char* end, std::string_view text) {
  return static_cast<std::size_t>(end - p) >= text.size() && std::memcmp(p, text.data(), text.size()) == 0;
}

// Writes one to four bytes by the size of c: 0x20AC takes the three-byte branch and gives E2 82
// AC. The caller has already ruled out surrogates and values above 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

CompactXmlCursor::CompactXmlCursor(std::string_view xml) : pos_(xml.data()), end_(xml.data() + xml.size()) {
  if (StartsWith(pos_, end_, "\xEF\xBB\xBF")) pos_ += 3;
}

const char* CompactXmlCursor::ReadReference(const char* p, const char* end, std::string& out) {
  static constexpr struct {
    std::string_view name;
    char c;
  } kNamed[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (const auto& e : kNamed) {
    if (StartsWith(p, end, e.name)) {
      out += e.c;
      return p + e.name.size();
    }
  }
  if (!StartsWith(p, end, "&#")) return nullptr;
  p += 2;
  const bool hex = p < end && *p == 'x';
  if (hex) ++p;
  std::uint32_t c = 0;
  const char* digits = p;
  for (; p < end && *p != ';'; ++p) {
    const char d = *p;
    std::uint32_t v;
    if (d >= '0' && d <= '9') {
      v = static_cast<std::uint32_t>(d - '0');
    } else if (hex && (d | 0x20) >= 'a' && (d | 0x20) <= 'f') {
      // Setting bit 0x20 folds upper-case letters onto lower case, so both 'A' and 'a' give 10.
      v = static_cast<std::uint32_t>((d | 0x20) - 'a' + 10);
    } else {
      return nullptr;
    }
    c = c * (hex ? 16 : 10) + v;
    // Testing after each digit also prevents wraparound: at most 0x10FFFF * 16 + 15 is computed,
    // which fits in 32 bits however many digits follow.
    if (c > 0x10FFFF) return nullptr;
  }
  // NUL and lone surrogates are no characters a document reader keeps as is.
  if (p == end || p == digits || c == 0 || (c >= 0xD800 && c <= 0xDFFF)) return nullptr;
  AppendUtf8(out, c);
  return p + 1;
}

bool CompactXmlCursor::ReadText(std::string& out) {
  out.clear();
  // pos_ stays put until a '<' is found, so a failed call leaves the cursor where it was, though
  // out may already hold part of the text.
  for (const char* p = pos_;;) {
    const char* q = FindSpecial(p, end_);
    out.append(p, q);
    if (q == end_ || *q == '\r' || *q == '\0') return false;
    if (*q == '<') {
      pos_ = q;
      return true;
    }
    // The resolved character goes straight to out and is not scanned again, so "&amp;lt;" yields
    // the text "&lt;" and not '<'.
    p = ReadReference(q, end_, out);
    if (!p) return false;
  }
}

}  // namespace ZK::Serialization
