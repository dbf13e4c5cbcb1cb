/*
 * Encrypts short byte strings with an RSA private exponent and recovers them with the public one.
 * Both directions check the key, read its numbers as owned BIGNUMs, turn the bytes into a
 * little-endian number, raise it modulo the key's modulus and turn the result back into bytes.
 * Encryption puts a zero byte and four marked random bytes above the reversed data; decryption
 * checks that five-byte tail, cuts it off and reverses what is left. The two layouts must change
 * together.
 */
#include "core/values/RSAPrivateEncryption.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "core/util/ArgumentException.h"

namespace ZK::RSAExtensions {

namespace {

// Wipes the number before freeing it, since the same deleter also handles the private exponent.
struct BnFree {
  void operator()(BIGNUM* bn) const { BN_clear_free(bn); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;

struct CtxFree {
  void operator()(BN_CTX* ctx) const { BN_CTX_free(ctx); }
};

// OpenSSL allocates the number because the pointer starts out null, and the returned Bn owns it.
// Null means the key lacks that parameter, which is how a public-only key shows itself when D is
// asked for.
Bn Param(const EVP_PKEY* key, const char* name) {
  BIGNUM* bn = nullptr;
  if (EVP_PKEY_get_bn_param(key, name, &bn) != 1) return nullptr;
  return Bn(bn);
}

void CheckKey(const EVP_PKEY* key) {
  if (!key) throw ArgumentNullException("key");
  if (EVP_PKEY_is_a(key, "RSA") != 1) throw ArgumentException("Not an RSA key", "key");
}

Bn FromLittleEndian(const std::vector<std::uint8_t>& bytes) {
  Bn bn(BN_lebin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
  if (!bn) throw std::bad_alloc();
  return bn;
}

// Writes no more bytes than the number needs, so the last byte is its nonzero top byte; zero gives
// an empty vector. PublicDecryption relies on this to find the padding at the very end.
std::vector<std::uint8_t> ToLittleEndian(const BIGNUM* bn) {
  std::vector<std::uint8_t> bytes(static_cast<size_t>(BN_num_bytes(bn)));
  if (!bytes.empty() && BN_bn2lebinpad(bn, bytes.data(), static_cast<int>(bytes.size())) < 0) throw std::bad_alloc();
  return bytes;
}

// With `secret` set, the exponentiation runs in constant time so that its timing does not depend
// on the exponent; this variant needs an odd modulus, which RSA moduli are. The public exponent
// takes the ordinary routine.
Bn ModPow(const BIGNUM* base, const BIGNUM* exponent, const BIGNUM* modulus, bool secret) {
  std::unique_ptr<BN_CTX, CtxFree> ctx(BN_CTX_new());
  Bn result(BN_new());
  if (!ctx || !result) throw std::bad_alloc();
  int ok = secret ? BN_mod_exp_mont_consttime(result.get(), base, exponent, modulus, ctx.get(), nullptr)
                  : BN_mod_exp(result.get(), base, exponent, modulus, ctx.get());
  if (ok != 1) throw std::bad_alloc();
  return result;
}

}  // namespace

std::vector<std::uint8_t> RSAPrivateEncryption::PrivateEncryption(const EVP_PKEY* key,
                                                                  const std::vector<std::uint8_t>& data) {
  CheckKey(key);
  Bn d = Param(key, OSSL_PKEY_PARAM_RSA_D);
  if (!d || BN_is_zero(d.get())) throw InvalidOperationException("Private key is not loaded");
  Bn modulus = Param(key, OSSL_PKEY_PARAM_RSA_N);
  if (!modulus) throw ArgumentException("The key has no modulus", "key");

  int keySize = EVP_PKEY_get_bits(key);
  // Five bytes of padding plus one spare byte keep the number below the modulus: a 2048-bit key
  // allows 250 bytes, giving a message of 255 against a modulus of 256. For tiny keys the limit is
  // negative, so the signed comparison refuses even empty data.
  long long maxLength = keySize / 8 - 6;
  if (static_cast<long long>(data.size()) > maxLength)
    throw ArgumentOutOfRangeException("data", "",
                                      "Maximum data length for the current key size (" + std::to_string(keySize) +
                                          " bits) is " + std::to_string(maxLength) +
                                          " bytes (current length: " + std::to_string(data.size()) + " bytes)");

  // Little-endian: the data reversed, a zero byte, four random bytes. The
  // first and the last random byte get their top bit, so the number's length
  // is fixed and decryption always finds where the data ends.
  std::vector<std::uint8_t> message(data.rbegin(), data.rend());
  message.push_back(0);
  std::uint8_t padding[4];
  if (RAND_bytes(padding, sizeof padding) != 1) throw std::bad_alloc();
  padding[0] |= 0x80;
  padding[3] |= 0x80;
  message.insert(message.end(), padding, padding + 4);

  Bn m = FromLittleEndian(message);
  Bn c = ModPow(m.get(), d.get(), modulus.get(), true);
  std::vector<std::uint8_t> result = ToLittleEndian(c.get());
  // Two's complement: a set top bit would read as negative.
  if (result.empty() || (result.back() & 0x80) != 0) result.push_back(0);
  return result;
}

std::vector<std::uint8_t> RSAPrivateEncryption::PublicDecryption(const EVP_PKEY* key,
                                                                 const std::vector<std::uint8_t>& cipherData) {
  CheckKey(key);
  Bn e = Param(key, OSSL_PKEY_PARAM_RSA_E);
  Bn modulus = Param(key, OSSL_PKEY_PARAM_RSA_N);
  if (!e || !modulus) throw ArgumentException("The key has no public part", "key");

  // The zero byte that encryption may append for the sign is the most significant one here and
  // does not change the number.
  Bn c = FromLittleEndian(cipherData);
  Bn p = ModPow(c.get(), e.get(), modulus.get(), false);
  std::vector<std::uint8_t> bytes = ToLittleEndian(p.get());
  // The tail, read from the end, is four random bytes, the last with its top bit set, and the zero
  // byte before them. Empty data leaves exactly these five bytes, hence the minimum size.
  if (bytes.size() < 5 || (bytes.back() & 0x80) == 0 || bytes[bytes.size() - 5] != 0)
    throw ArgumentException("Not a text encrypted with this key's private part", "cipherData");
  bytes.erase(bytes.end() - 5, bytes.end());
  std::reverse(bytes.begin(), bytes.end());
  return bytes;
}

}  // namespace ZK::RSAExtensions
