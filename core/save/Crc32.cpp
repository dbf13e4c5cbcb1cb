#include "core/save/Crc32.h"

#include <zlib.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZK_CRC32_CLMUL 1
#endif

namespace ZK::SaveSystem {

namespace {

std::uint32_t ZlibCrc(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
  return static_cast<std::uint32_t>(crc32_z(crc, data, size));
}

#ifdef ZK_CRC32_CLMUL

// Folding constants of the reflected polynomial 0xEDB88320: for a distance
// of D bits, x^(D+32) and x^(D-32) mod P, bit-reflected and shifted left
// once; then the 64-to-32 step and Barrett's mu and P.
alignas(16) constexpr std::uint64_t kFold2048[2] = {0x011542778a, 0x01322d1430};
alignas(16) constexpr std::uint64_t kFold512[2] = {0x0154442bd4, 0x01c6e41596};
alignas(16) constexpr std::uint64_t kFold128[2] = {0x01751997d0, 0x00ccaa009e};
alignas(16) constexpr std::uint64_t kFold64[2] = {0x0163cd6124, 0x0000000000};
alignas(16) constexpr std::uint64_t kBarrett[2] = {0x01db710641, 0x01f7011641};

#define ZK_CLMUL_TARGET __attribute__((target("pclmul,sse4.1")))
#define ZK_VPCLMUL_TARGET __attribute__((target("pclmul,sse4.1,avx512f,vpclmulqdq")))

ZK_CLMUL_TARGET inline __m128i Load(const std::uint8_t* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

ZK_CLMUL_TARGET inline __m128i Constant(const std::uint64_t (&k)[2]) {
  return _mm_load_si128(reinterpret_cast<const __m128i*>(k));
}

// x times k, folded onto next.
ZK_CLMUL_TARGET inline __m128i Fold(__m128i x, __m128i k, __m128i next) {
  const __m128i lo = _mm_clmulepi64_si128(x, k, 0x00);
  const __m128i hi = _mm_clmulepi64_si128(x, k, 0x11);
  return _mm_xor_si128(_mm_xor_si128(lo, hi), next);
}

// Four lanes of 128 bits in a row (the last 64 bytes folded so far), then
// whole 16-byte blocks, reduced to the inverted CRC.
ZK_CLMUL_TARGET std::uint32_t Finish(__m128i x1, __m128i x2, __m128i x3, __m128i x4, const std::uint8_t* p,
                                     std::size_t size) {
  __m128i k = Constant(kFold128);
  x1 = Fold(x1, k, x2);
  x1 = Fold(x1, k, x3);
  x1 = Fold(x1, k, x4);
  for (; size >= 16; p += 16, size -= 16) x1 = Fold(x1, k, Load(p));

  // 128 bits to 64, then Barrett reduction to 32.
  const __m128i mask32 = _mm_setr_epi32(~0, 0, ~0, 0);
  __m128i x = _mm_xor_si128(_mm_clmulepi64_si128(x1, k, 0x10), _mm_srli_si128(x1, 8));
  k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kFold64));
  x = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x, mask32), k, 0x00), _mm_srli_si128(x, 4));
  k = Constant(kBarrett);
  __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, mask32), k, 0x10);
  t = _mm_clmulepi64_si128(_mm_and_si128(t, mask32), k, 0x00);
  return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, t), 1));
}

// state is the inverted running CRC; size is at least 64 and a multiple of 16.
ZK_CLMUL_TARGET std::uint32_t FoldClmul(std::uint32_t state, const std::uint8_t* p, std::size_t size) {
  __m128i x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(state)));
  __m128i x2 = Load(p + 16);
  __m128i x3 = Load(p + 32);
  __m128i x4 = Load(p + 48);
  p += 64;
  size -= 64;
  const __m128i k = Constant(kFold512);
  for (; size >= 64; p += 64, size -= 64) {
    x1 = Fold(x1, k, Load(p));
    x2 = Fold(x2, k, Load(p + 16));
    x3 = Fold(x3, k, Load(p + 32));
    x4 = Fold(x4, k, Load(p + 48));
  }
  return Finish(x1, x2, x3, x4, p, size);
}

ZK_VPCLMUL_TARGET inline __m512i Load512(const std::uint8_t* at) { return _mm512_loadu_si512(at); }

// The same 128-bit constant in every lane.
ZK_VPCLMUL_TARGET inline __m512i Broadcast(const std::uint64_t (&k)[2]) {
  const auto lo = static_cast<long long>(k[0]);
  const auto hi = static_cast<long long>(k[1]);
  return _mm512_set_epi64(hi, lo, hi, lo, hi, lo, hi, lo);
}

ZK_VPCLMUL_TARGET inline __m512i Fold512(__m512i x, __m512i k, __m512i next) {
  const __m512i lo = _mm512_clmulepi64_epi128(x, k, 0x00);
  const __m512i hi = _mm512_clmulepi64_epi128(x, k, 0x11);
  return _mm512_ternarylogic_epi64(lo, hi, next, 0x96);  // lo ^ hi ^ next
}

// The same with four lanes to a register and four registers in flight;
// size is at least 256 and a multiple of 16.
ZK_VPCLMUL_TARGET std::uint32_t FoldVpclmul(std::uint32_t state, const std::uint8_t* p, std::size_t size) {
  __m512i z0 = _mm512_xor_si512(Load512(p), _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(state))));
  __m512i z1 = Load512(p + 64);
  __m512i z2 = Load512(p + 128);
  __m512i z3 = Load512(p + 192);
  p += 256;
  size -= 256;
  __m512i k = Broadcast(kFold2048);
  for (; size >= 256; p += 256, size -= 256) {
    z0 = Fold512(z0, k, Load512(p));
    z1 = Fold512(z1, k, Load512(p + 64));
    z2 = Fold512(z2, k, Load512(p + 128));
    z3 = Fold512(z3, k, Load512(p + 192));
  }
  k = Broadcast(kFold512);
  z0 = Fold512(z0, k, z1);
  z0 = Fold512(z0, k, z2);
  z0 = Fold512(z0, k, z3);
  for (; size >= 64; p += 64, size -= 64) z0 = Fold512(z0, k, Load512(p));
  return Finish(_mm512_maskz_extracti32x4_epi32(0xF, z0, 0), _mm512_maskz_extracti32x4_epi32(0xF, z0, 1),
                _mm512_maskz_extracti32x4_epi32(0xF, z0, 2), _mm512_maskz_extracti32x4_epi32(0xF, z0, 3), p, size);
}

bool HasClmul() {
  static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  return has;
}

bool HasVpclmul() {
  static const bool has = HasClmul() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq");
  return has;
}

#endif

}  // namespace

std::uint32_t Crc32::Update(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
#ifdef ZK_CRC32_CLMUL
  // Below a few blocks the table method is as fast.
  if (size >= 256 && HasClmul()) {
    const std::size_t bulk = size & ~std::size_t{15};
    crc = ~(bulk >= 1024 && HasVpclmul() ? FoldVpclmul(~crc, data, bulk) : FoldClmul(~crc, data, bulk));
    data += bulk;
    size -= bulk;
  }
#endif
  return size ? ZlibCrc(crc, data, size) : crc;
}

}  // namespace ZK::SaveSystem
