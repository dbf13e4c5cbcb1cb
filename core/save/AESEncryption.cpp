/*
 * Encrypts and decrypts save bytes with AES in CBC mode and handles the stored form of the key. A
 * stored key is the text "Base64(key)|Base64(IV)", XORed with a second key and encoded as Base64
 * again; LoadData undoes these layers in reverse order, and GenerateKey applies them up to the
 * last encoding. Both cipher directions share RunCipher. Buffers that held key text are wiped in
 * several places once they are no longer needed.
 */
#include "core/save/AESEncryption.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "core/save/ByteEncoding.h"
#include "core/save/SaveErrors.h"
#include "core/save/SecureWipe.h"
#include "core/util/ArgumentException.h"

namespace ZK::SaveSystem {

namespace {

struct CtxDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// The key length alone selects the AES variant; null marks an unusable length, which ValidCipher
// and RunCipher both rely on.
const EVP_CIPHER* CipherFor(std::size_t keySize) {
  switch (keySize) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      return nullptr;
  }
}

bool ValidCipher(const AesCipher& cipher) { return CipherFor(cipher.Key.size()) && cipher.IV.size() == 16; }

void RandomBytes(std::uint8_t* out, std::size_t size) {
  if (RAND_bytes(out, static_cast<int>(size)) != 1) throw std::runtime_error("random bytes are not available");
}

// Appends the UTF-16 code units of text as ASCII bytes, '?' for the rest.
Bytes AsciiBytes(const std::string& text) {
  Bytes out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    // The UTF-8 lead byte gives the sequence length. A two-byte "é" (0xC3 0xA9) becomes one '?', a
    // four-byte emoji two, and a stray continuation byte counts as one.
    std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // A sequence cut off at the end of the text is shortened to what remains, so i never passes
    // the size.
    if (i + len > text.size()) len = text.size() - i;
    // A supplementary character is two code units.
    out.push_back('?');
    if (len == 4) out.push_back('?');
    i += len;
  }
  return out;
}

Bytes RunCipher(const Bytes& input, const AesCipher& cipher, bool encrypt) {
  const EVP_CIPHER* type = CipherFor(cipher.Key.size());
  if (!type || cipher.IV.size() != 16) throw ArgumentException("Not a usable AES key and IV.", "cipher");
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) throw std::runtime_error("cipher context could not be created");
  if (EVP_CipherInit_ex(ctx.get(), type, nullptr, cipher.Key.data(), cipher.IV.data(), encrypt ? 1 : 0) != 1) {
    throw std::runtime_error("cipher could not be initialised");
  }
  // Padding adds 1 to 16 bytes, so 16 bytes of input encrypt to 32 and 20 also to 32; one extra
  // block is enough room.
  Bytes out(input.size() + 16);
  int written = 0;
  int tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
    // The update step may already have written decrypted blocks before the final step rejects the
    // padding.
    SecureWipe(out);
    if (encrypt) throw std::runtime_error("encryption failed");
    throw CorruptDataException("the data does not decrypt with the save key");
  }
  out.resize(static_cast<std::size_t>(written + tail));
  return out;
}

}  // namespace

AesCipher::~AesCipher() {
  SecureWipe(Key);
  SecureWipe(IV);
}

bool AESEncryption::LoadData(const std::string& key, const std::string& unique) {
  // The old cipher is dropped first, so a failed load never leaves the previous key in use.
  encryption.reset();
  if (key.empty()) return false;
  Bytes bytes;
  if (!ByteEncoding::TryFromBase64(key, bytes)) throw CorruptDataException("key1 is not valid Base64");
  if (bytes.empty() || unique.empty()) return false;
  // XOR is its own inverse, so the call that mixed the key in GenerateKey also unmixes it here.
  XorKeyBytes(bytes, unique);
  encryption = GetRijndaelKey(bytes);
  SecureWipe(bytes);
  return encryption.has_value();
}

void AESEncryption::XorKeyBytes(Bytes& keyBytes, const std::string& unique) {
  Bytes mix = AsciiBytes(unique);
  // An empty mix would make the modulo below divide by zero. With a mix of three bytes, key byte 4
  // is XORed with mix byte 1.
  if (mix.empty()) throw ArgumentException("The second key must not be empty.", "unique");
  for (std::size_t j = 0; j < keyBytes.size(); ++j) keyBytes[j] ^= mix[j % mix.size()];
  SecureWipe(mix);
}

std::optional<AesCipher> AESEncryption::GetRijndaelKey(const Bytes& keyBytes) {
  std::string text(keyBytes.begin(), keyBytes.end());
  const auto bar = text.find('|');
  if (bar == std::string::npos) {
    SecureWipe(text);
    return std::nullopt;
  }
  // A second bar is optional and ends the IV part: for "K|V|x" the bars are at 1 and 3, so the IV
  // text is "V" and the rest is ignored.
  auto end = text.find('|', bar + 1);
  if (end == std::string::npos) end = text.size();
  AesCipher cipher;
  const bool decoded = ByteEncoding::TryFromBase64(std::string_view(text).substr(0, bar), cipher.Key) &&
                       ByteEncoding::TryFromBase64(std::string_view(text).substr(bar + 1, end - bar - 1), cipher.IV);
  SecureWipe(text);
  // Both parts may be valid Base64 and still have the wrong length, so the sizes are checked
  // before the cipher is handed out.
  if (!decoded || !ValidCipher(cipher)) return std::nullopt;
  return cipher;
}

AesCipher AESEncryption::GenerateSymmetricKey() {
  AesCipher cipher(Bytes(32), Bytes(16));
  RandomBytes(cipher.Key.data(), cipher.Key.size());
  RandomBytes(cipher.IV.data(), cipher.IV.size());
  return cipher;
}

Bytes AESEncryption::GetRijndaelBytes(const AesCipher& cipher) {
  std::string text = ByteEncoding::ToBase64(cipher.Key) + "|" + ByteEncoding::ToBase64(cipher.IV);
  Bytes bytes(text.begin(), text.end());
  SecureWipe(text);
  return bytes;
}

Bytes AESEncryption::GenerateKey(const std::string& unique) {
  const AesCipher cipher = GenerateSymmetricKey();
  Bytes bytes = GetRijndaelBytes(cipher);
  XorKeyBytes(bytes, unique);
  return bytes;
}

Bytes AESEncryption::Encrypt(const Bytes& bytes, const AesCipher& cipher) { return RunCipher(bytes, cipher, true); }

Bytes AESEncryption::Decrypt(const Bytes& bytes, const AesCipher* cipher) {
  if (!cipher) return bytes;
  return RunCipher(bytes, *cipher, false);
}

// Replaces the whole content in place. Encrypt finishes before the swap, so a throw leaves the
// stream unchanged, and a null cipher leaves it as it is.
void AESEncryption::EncryptStream(Bytes& stream, const AesCipher* cipher) {
  if (!cipher) return;
  Bytes encrypted = Encrypt(stream, *cipher);
  stream.swap(encrypted);
}

std::string AESEncryption::GenerateUniqueID() {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string id;
  id.reserve(64);
  std::uint8_t b = 0;
  while (id.size() < 64) {
    RandomBytes(&b, 1);
    // A drawn 255 is discarded and drawn again, so the loop may run more than 32 times. Each
    // accepted byte adds two digits, high half first: 167 gives "A7".
    if (b == 255) continue;
    id.push_back(kHex[b >> 4]);
    id.push_back(kHex[b & 15]);
  }
  return id;
}

}  // namespace ZK::SaveSystem
