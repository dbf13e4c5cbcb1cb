#pragma once

#include <optional>
#include <string>

#include "core/save/Bytes.h"

namespace ZK::SaveSystem {

// AES key and IV for CBC mode with PKCS7 padding. The key material is wiped
// when the object goes away.
class AesCipher {
 public:
  AesCipher() = default;
  AesCipher(Bytes key, Bytes iv) : Key(std::move(key)), IV(std::move(iv)) {}
  AesCipher(const AesCipher&) = default;
  AesCipher(AesCipher&&) noexcept = default;
  AesCipher& operator=(const AesCipher&) = default;
  AesCipher& operator=(AesCipher&&) noexcept = default;
  ~AesCipher();

  Bytes Key;  // 16, 24 or 32 bytes
  Bytes IV;   // 16 bytes
};

class AESEncryption {
 public:
  // Absent when the key could not be loaded.
  std::optional<AesCipher> encryption;

  // Loads the cipher from key (Base64 of the mixed key text) and unique
  // (the second key). False when either part does not yield a usable key;
  // a key that is not Base64 throws CorruptDataException.
  bool LoadData(const std::string& key, const std::string& unique);

  // XORs keyBytes cyclically with the ASCII bytes of unique (other
  // characters count as '?'). An empty unique is an argument error.
  static void XorKeyBytes(Bytes& keyBytes, const std::string& unique);
  // Reads "Base64(key)|Base64(IV)" from keyBytes.
  static std::optional<AesCipher> GetRijndaelKey(const Bytes& keyBytes);
  // A fresh 256-bit key and 128-bit IV.
  static AesCipher GenerateSymmetricKey();
  static Bytes GetRijndaelBytes(const AesCipher& cipher);
  // The bytes whose Base64 text is a key1 for unique.
  static Bytes GenerateKey(const std::string& unique);

  static Bytes Encrypt(const Bytes& bytes, const AesCipher& cipher);
  // Without a cipher the bytes come back unchanged. A ciphertext that does
  // not decrypt (wrong key, bad length or padding) throws CorruptDataException.
  static Bytes Decrypt(const Bytes& bytes, const AesCipher* cipher);
  static void EncryptStream(Bytes& stream, const AesCipher* cipher);

  // 64 upper-case hexadecimal digits of 32 random bytes in 0..254.
  static std::string GenerateUniqueID();
};

}  // namespace ZK::SaveSystem
