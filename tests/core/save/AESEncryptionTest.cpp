/*
 * Checks the save encryption against a published AES-256 CBC vector, then the case without a
 * cipher, damaged input and the two-part key format. Key and IV are each written as Base64, joined
 * by '|', mixed with a second key and encoded as Base64 again to give key1; LoadData undoes these
 * steps in reverse. Failures come in two kinds: a key1 that is not Base64 throws, while one that
 * decodes to something other than a usable key and IV returns false and leaves no cipher.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/save/AESEncryption.h"
#include "core/save/ByteEncoding.h"
#include "core/save/SaveErrors.h"

namespace ZK::SaveSystem {
namespace {

// Reads two digits per byte, so "0f" becomes 15; a single digit left at the end is dropped.
Bytes Hex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

// key1 as the editor makes it, from a known key and IV.
std::string MakeKey1(const AesCipher& cipher, const std::string& key2) {
  Bytes bytes = AESEncryption::GetRijndaelBytes(cipher);
  // Mixing works in place and can yield any byte value, which is why the result needs the outer
  // Base64 to be kept as text.
  AESEncryption::XorKeyBytes(bytes, key2);
  return ByteEncoding::ToBase64(bytes);
}

const AesCipher kNist(Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                      Hex("000102030405060708090a0b0c0d0e0f"));

TEST(AESEncryptionTest, EncryptIsAes256CbcWithPkcs7Padding) {
  // NIST SP 800-38A F.2.5, first block; a full block of padding follows.
  const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172a");
  const Bytes cipherText = AESEncryption::Encrypt(plain, kNist);
  ASSERT_EQ(cipherText.size(), 32u);
  // Only the first block is compared, since the published vector does not cover the padding block
  // after it.
  EXPECT_EQ(Bytes(cipherText.begin(), cipherText.begin() + 16), Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
  EXPECT_EQ(AESEncryption::Decrypt(cipherText, &kNist), plain);

  // Padding adds 1 to 16 bytes: 0 and 15 bytes give 16, 17 gives 32, and 1000 gives (62 + 1) * 16
  // = 1008.
  for (std::size_t n : {0u, 1u, 15u, 17u, 1000u}) {
    const Bytes data(n, 0x5A);
    const Bytes enc = AESEncryption::Encrypt(data, kNist);
    EXPECT_EQ(enc.size(), (n / 16 + 1) * 16);
    EXPECT_EQ(AESEncryption::Decrypt(enc, &kNist), data);
  }
}

TEST(AESEncryptionTest, WithoutACipherNothingChanges) {
  const Bytes data = B("plain");
  EXPECT_EQ(AESEncryption::Decrypt(data, nullptr), data);
  // EncryptStream changes its argument in place, so it works on a copy and data stays available
  // for comparison.
  Bytes stream = data;
  AESEncryption::EncryptStream(stream, nullptr);
  EXPECT_EQ(stream, data);
  AESEncryption::EncryptStream(stream, &kNist);
  EXPECT_NE(stream, data);
  EXPECT_EQ(AESEncryption::Decrypt(stream, &kNist), data);
}

TEST(AESEncryptionTest, CiphertextThatDoesNotDecryptIsCorrupt) {
  const Bytes enc = AESEncryption::Encrypt(B("some save data"), kNist);
  AesCipher wrong = kNist;
  wrong.Key[0] ^= 1;
  // A wrong key shows through padding that comes out malformed. Key, IV and text are fixed, so the
  // outcome is the same on each run.
  EXPECT_THROW(AESEncryption::Decrypt(enc, &wrong), CorruptDataException);
  // The 14 bytes encrypt to one block of 16; cutting one off leaves 15, which is not a whole
  // number of blocks.
  EXPECT_THROW(AESEncryption::Decrypt(Bytes(enc.begin(), enc.end() - 1), &kNist), CorruptDataException);
  EXPECT_THROW(AESEncryption::Decrypt(Bytes{}, &kNist), CorruptDataException);
}

TEST(AESEncryptionTest, GeneratedKeyLoadsWithItsSecondKeyOnly) {
  const std::string key2 = "Ab3dE6gH9j";
  const Bytes generated = AESEncryption::GenerateKey(key2);
  // 32 key bytes make 44 Base64 characters and 16 IV bytes make 24; with the '|' that is 69. The
  // outer Base64 turns these 23 groups of three into 92 characters.
  EXPECT_EQ(generated.size(), 69u);
  const std::string key1 = ByteEncoding::ToBase64(generated);
  EXPECT_EQ(key1.size(), 92u);

  AESEncryption aes;
  ASSERT_TRUE(aes.LoadData(key1, key2));
  ASSERT_TRUE(aes.encryption);
  EXPECT_EQ(aes.encryption->Key.size(), 32u);
  EXPECT_EQ(aes.encryption->IV.size(), 16u);

  // Another second key mixes the text into something that is not a key.
  AESEncryption other;
  EXPECT_FALSE(other.LoadData(key1, "zzzzzzzzzz"));
  EXPECT_FALSE(other.encryption);
}

TEST(AESEncryptionTest, KeyMaterialIsMixedCyclicallyWithTheSecondKey) {
  const std::string key2 = "0123456789";
  const std::string key1 = MakeKey1(kNist, key2);
  Bytes bytes = ByteEncoding::FromBase64(key1);
  // Undoes the mixing by hand: the same XOR twice restores a byte, and with ten key characters
  // byte 10 meets key2[0] again.
  for (std::size_t j = 0; j < bytes.size(); ++j) bytes[j] ^= static_cast<std::uint8_t>(key2[j % key2.size()]);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            ByteEncoding::ToBase64(kNist.Key) + "|" + ByteEncoding::ToBase64(kNist.IV));

  AESEncryption aes;
  ASSERT_TRUE(aes.LoadData(key1, key2));
  EXPECT_EQ(aes.encryption->Key, kNist.Key);
  EXPECT_EQ(aes.encryption->IV, kNist.IV);

  // Characters outside ASCII count as '?', one per 16-bit unit.
  Bytes a = B("abcd");
  AESEncryption::XorKeyBytes(a, "\xC3\xA9");  // é
  EXPECT_EQ(a, (Bytes{'a' ^ '?', 'b' ^ '?', 'c' ^ '?', 'd' ^ '?'}));
  Bytes c = B("abcd");
  AESEncryption::XorKeyBytes(c, "\xF0\x9F\x98\x80x");  // an emoji is two units
  // The key counts as '?', '?', 'x', so 'd' wraps round to the first '?'. Counted by UTF-8 bytes,
  // 'x' would come fifth and never be reached.
  EXPECT_EQ(c, (Bytes{'a' ^ '?', 'b' ^ '?', 'c' ^ 'x', 'd' ^ '?'}));
  Bytes d = B("abcd");
  EXPECT_THROW(AESEncryption::XorKeyBytes(d, ""), std::invalid_argument);
}

TEST(AESEncryptionTest, UnusableKeysGiveNoCipher) {
  const std::string key2 = "0123456789";
  // Builds a key1 from any inner text, so a case can spoil one inner part while the mixing and the
  // outer Base64 stay valid.
  auto mixed = [&](const std::string& text) {
    Bytes b = B(text);
    AESEncryption::XorKeyBytes(b, key2);
    return ByteEncoding::ToBase64(b);
  };
  // Sixteen key bytes load as well as 32 do, so 128-bit keys are accepted; the 20-byte key below
  // is not.
  const std::string key16 = ByteEncoding::ToBase64(Bytes(16, 1));
  const std::string iv16 = ByteEncoding::ToBase64(Bytes(16, 2));
  struct Case {
    std::string key1;
    std::string key2;
    bool loads;
  } cases[] = {
      {"", key2, false},
      {mixed(key16 + "|" + iv16), key2, true},
      {mixed(key16 + iv16), key2, false},                                       // no '|'
      {mixed(key16 + "|" + ByteEncoding::ToBase64(Bytes(8, 2))), key2, false},  // short IV
      {mixed(ByteEncoding::ToBase64(Bytes(20, 1)) + "|" + iv16), key2, false},  // 160-bit key
      {mixed("!!!|" + iv16), key2, false},                                      // key not Base64
      {mixed(key16 + "|" + iv16), "", false},
  };
  for (const Case& c : cases) {
    AESEncryption aes;
    EXPECT_EQ(aes.LoadData(c.key1, c.key2), c.loads) << c.key1;
    EXPECT_EQ(aes.encryption.has_value(), c.loads);
  }
  AESEncryption aes;
  // Here the outer Base64 itself is broken, which throws; the "!!!" case above is bad only inside
  // and merely returns false.
  EXPECT_THROW(aes.LoadData("not base64!", key2), CorruptDataException);
}

TEST(AESEncryptionTest, UniqueIdIs64UpperCaseHexDigits) {
  const std::string id = AESEncryption::GenerateUniqueID();
  ASSERT_EQ(id.size(), 64u);
  for (const char c : id) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << id;
  // A second call must give another value, so the identifier is made afresh each time.
  EXPECT_NE(id, AESEncryption::GenerateUniqueID());
}

}  // namespace
}  // namespace ZK::SaveSystem
