#include "core/save/ByteEncoding.h"

#include <openssl/evp.h>

#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "core/save/SaveErrors.h"

namespace ZK::SaveSystem {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::int8_t kPad = -2;
constexpr std::int8_t kSpace = -3;
constexpr std::int8_t kBad = -1;

struct DecodeTable {
  std::int8_t v[256];
  constexpr DecodeTable() : v{} {
    for (auto& x : v) x = kBad;
    for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    v[static_cast<unsigned char>('=')] = kPad;
    v[static_cast<unsigned char>(' ')] = kSpace;
    v[static_cast<unsigned char>('\t')] = kSpace;
    v[static_cast<unsigned char>('\r')] = kSpace;
    v[static_cast<unsigned char>('\n')] = kSpace;
  }
};

constexpr DecodeTable kDecode{};

// The four characters of a quantum looked up pre-shifted to where their bits
// land in a little-endian word, so that one OR gives the three bytes. Any
// character outside the alphabet sets bits above the low 24.
struct QuantumTables {
  static constexpr std::uint32_t kNot = 0x01FFFFFF;
  std::uint32_t t[4][256];
  constexpr QuantumTables() : t{} {
    for (auto& table : t) {
      for (auto& x : table) x = kNot;
    }
    for (std::uint32_t i = 0; i < 64; ++i) {
      const auto c = static_cast<unsigned char>(kAlphabet[i]);
      t[0][c] = i << 2;
      t[1][c] = (i >> 4) | (i & 0x0F) << 12;
      t[2][c] = (i >> 2) << 8 | (i & 0x03) << 22;
      t[3][c] = i << 16;
    }
  }
};

constexpr QuantumTables kQuantum{};

#if defined(__x86_64__) && defined(__GNUC__)
#define ZK_BASE64_AVX2 1

// Blocks of 32 alphabet characters into 24 bytes, after Mula and Lemire's
// vector decoding: the characters are classified by their two nibbles, any
// character outside the alphabet ends the run. Each block stores 32 bytes,
// so out needs 8 spare bytes past the last block. Returns the characters
// read.
__attribute__((target("avx2"))) std::size_t DecodeBlocksAvx2(const unsigned char* in, std::size_t n,
                                                             std::uint8_t* out) {
  // Bits of the low nibble that no character with the given high nibble
  // may have; the roll turns a character into its 6-bit value.
  const __m256i lutLo =
      _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A,
                       0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
  const __m256i lutHi =
      _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10,
                       0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
  const __m256i lutRoll = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 19, 4, -65,
                                           -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i slash = _mm256_set1_epi8('/');
  const __m256i pairs = _mm256_set1_epi32(0x01400140);
  const __m256i quads = _mm256_set1_epi32(0x00011000);
  const __m256i order = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6, 5, 4, 10,
                                         9, 8, 14, 13, 12, -1, -1, -1, -1);
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
  std::size_t i = 0;
  for (; i + 32 <= n; i += 32, out += 24) {
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
    const __m256i hi = _mm256_and_si256(_mm256_srli_epi32(c, 4), nibble);
    const __m256i lo = _mm256_and_si256(c, nibble);
    if (!_mm256_testz_si256(_mm256_shuffle_epi8(lutLo, lo), _mm256_shuffle_epi8(lutHi, hi))) break;
    const __m256i roll = _mm256_shuffle_epi8(lutRoll, _mm256_add_epi8(_mm256_cmpeq_epi8(c, slash), hi));
    const __m256i v = _mm256_add_epi8(c, roll);
    const __m256i packed = _mm256_madd_epi16(_mm256_maddubs_epi16(v, pairs), quads);
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(packed, order), lanes);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), bytes);
  }
  return i;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

std::string ByteEncoding::ToBase64(const std::uint8_t* data, std::size_t size) {
  std::string out;
  out.resize((size + 2) / 3 * 4);
  char* o = out.data();
  std::size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    const std::uint32_t n = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
    *o++ = kAlphabet[(n >> 18) & 63];
    *o++ = kAlphabet[(n >> 12) & 63];
    *o++ = kAlphabet[(n >> 6) & 63];
    *o++ = kAlphabet[n & 63];
  }
  if (const std::size_t rest = size - i; rest > 0) {
    std::uint32_t n = std::uint32_t{data[i]} << 16;
    if (rest == 2) n |= std::uint32_t{data[i + 1]} << 8;
    *o++ = kAlphabet[(n >> 18) & 63];
    *o++ = kAlphabet[(n >> 12) & 63];
    *o++ = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    *o++ = '=';
  }
  return out;
}

bool ByteEncoding::TryFromBase64(std::string_view text, Bytes& out, std::size_t maxTextSize) {
  out.clear();
  if (text.size() > maxTextSize) return false;
  std::uint32_t acc = 0;
  int count = 0;    // significant characters in the current quantum
  int padding = 0;  // '=' seen; only more padding or white space may follow
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  // Whole quanta of alphabet characters, the usual case, go in blocks and
  // then four at a time; each writes past its bytes into the spare room.
  if (n >= 4) {
    out.resize(n / 4 * 3 + 8);
    std::uint8_t* o = out.data();
#ifdef ZK_BASE64_AVX2
    if (n >= 64 && HasAvx2()) {
      i = DecodeBlocksAvx2(p, n, o);
      o += i / 4 * 3;
    }
#endif
    for (; i + 4 <= n; i += 4) {
      const std::uint32_t q =
          kQuantum.t[0][p[i]] | kQuantum.t[1][p[i + 1]] | kQuantum.t[2][p[i + 2]] | kQuantum.t[3][p[i + 3]];
      if (q > 0x00FFFFFF) break;
      const std::uint32_t le = std::endian::native == std::endian::little ? q : __builtin_bswap32(q);
      std::memcpy(o, &le, 4);
      o += 3;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
  }
  for (; i < n; ++i) {
    const std::int8_t v = kDecode.v[p[i]];
    if (v == kSpace) continue;
    if (v == kBad) return false;
    if (v == kPad) {
      // Padding only completes a quantum of two or three characters.
      if (count < 2) return false;
      ++padding;
      ++count;
      if (count == 4) {
        if (padding == 2) {
          out.push_back(static_cast<std::uint8_t>(acc >> 4));
        } else {
          out.push_back(static_cast<std::uint8_t>(acc >> 10));
          out.push_back(static_cast<std::uint8_t>(acc >> 2));
        }
        count = 0;
        acc = 0;
        padding = padding == 2 ? 3 : padding;  // 3 marks "done"
      }
      continue;
    }
    if (padding > 0) return false;
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    if (++count == 4) {
      out.push_back(static_cast<std::uint8_t>(acc >> 16));
      out.push_back(static_cast<std::uint8_t>(acc >> 8));
      out.push_back(static_cast<std::uint8_t>(acc));
      count = 0;
      acc = 0;
    }
  }
  return count == 0;
}

Bytes ByteEncoding::FromBase64(std::string_view text, std::size_t maxTextSize) {
  Bytes out;
  if (text.size() > maxTextSize) throw CorruptDataException("Base64 text exceeds the size limit");
  if (!TryFromBase64(text, out, maxTextSize)) throw CorruptDataException("The text is not valid Base64");
  return out;
}

std::array<std::uint8_t, 16> ByteEncoding::MD5(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, 16> digest{};
  unsigned int length = 0;
  if (EVP_Digest(data, size, digest.data(), &length, EVP_md5(), nullptr) != 1 || length != digest.size()) {
    throw std::runtime_error("MD5 digest failed");
  }
  return digest;
}

std::string ByteEncoding::MD5asBase64(const std::uint8_t* data, std::size_t size) {
  const auto digest = MD5(data, size);
  return ToBase64(digest.data(), digest.size());
}

}  // namespace ZK::SaveSystem
