#pragma once

#include <openssl/types.h>

#include <cstdint>
#include <vector>

namespace ZK::RSAExtensions {

// Raw RSA with the private exponent (encrypt) or the public one (decrypt),
// for signing short texts without padding schemes. Not for player data.
class RSAPrivateEncryption {
 public:
  // At most (key bits / 8) - 6 bytes. Throws ArgumentNullException for a
  // null key, InvalidOperationException "Private key is not loaded" for a
  // public-only key and ArgumentOutOfRangeException "data" for longer data.
  // The result is the little-endian two's-complement bytes of the number.
  static std::vector<std::uint8_t> PrivateEncryption(const EVP_PKEY* key, const std::vector<std::uint8_t>& data);
  // Throws ArgumentException "cipherData" for a text that cannot have come
  // from PrivateEncryption with this key.
  static std::vector<std::uint8_t> PublicDecryption(const EVP_PKEY* key, const std::vector<std::uint8_t>& cipherData);
};

}  // namespace ZK::RSAExtensions
