/*
 * Encrypts with the private half of an RSA key, decrypts with the public half, and checks both the
 * round trip and the refusals. A single 1024-bit key is generated for the suite and shared by the
 * tests through a static pointer; a copy reduced to its public part shows which direction needs
 * the private key. The size limit is probed from both sides, with 122 bytes accepted and 123
 * refused.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <vector>

#include "core/util/ArgumentException.h"
#include "core/values/RSAPrivateEncryption.h"

namespace ZK::RSAExtensions {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

class RSAPrivateEncryptionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { key_ = EVP_RSA_gen(1024); }
  static void TearDownTestSuite() {
    EVP_PKEY_free(key_);
    key_ = nullptr;
  }

  // Copies the public half by writing key_ out as DER and parsing it again. i2d_PUBKEY allocates
  // the buffer because der starts as null, and d2i_PUBKEY advances p, so der is kept unchanged for
  // OPENSSL_free.
  static Key PublicOnly() {
    unsigned char* der = nullptr;
    int length = i2d_PUBKEY(key_, &der);
    const unsigned char* p = der;
    Key pub(d2i_PUBKEY(nullptr, &p, length));
    OPENSSL_free(der);
    return pub;
  }

  static EVP_PKEY* key_;
};

EVP_PKEY* RSAPrivateEncryptionTest::key_ = nullptr;

TEST_F(RSAPrivateEncryptionTest, RoundTripsEveryLengthUpToTheLimit) {
  ASSERT_NE(key_, nullptr);
  // The random padding differs each time; every one of them must decode.
  for (size_t length : {0u, 1u, 16u, 64u, 122u}) {
    for (int repeat = 0; repeat < 16; ++repeat) {
      std::vector<std::uint8_t> data(length);
      // The cast wraps modulo 256, so at i = 121 and repeat = 0 the value 4477 becomes 125.
      for (size_t i = 0; i < length; ++i) data[i] = static_cast<std::uint8_t>(i * 37 + repeat);
      if (length > 1) data[0] = 0;  // leading zero bytes survive
      std::vector<std::uint8_t> cipher = RSAPrivateEncryption::PrivateEncryption(key_, data);
      ASSERT_EQ(RSAPrivateEncryption::PublicDecryption(key_, cipher), data) << length;
    }
  }
}

TEST_F(RSAPrivateEncryptionTest, RefusesWhatItCannotDo) {
  try {
    RSAPrivateEncryption::PrivateEncryption(key_, std::vector<std::uint8_t>(123));
    // Reached only when nothing was thrown; it records a failure and lets the test go on.
    ADD_FAILURE() << "123 bytes were accepted";
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "data");
    EXPECT_EQ(e.Message(),
              "Maximum data length for the current key size (1024 bits) is 122 bytes (current length: 123 bytes)");
  }

  Key pub = PublicOnly();
  ASSERT_TRUE(pub);
  try {
    RSAPrivateEncryption::PrivateEncryption(pub.get(), {1, 2, 3});
    ADD_FAILURE() << "a public key encrypted";
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Private key is not loaded");
  }
  // The public part alone decrypts.
  auto cipher = RSAPrivateEncryption::PrivateEncryption(key_, {1, 2, 3});
  EXPECT_EQ(RSAPrivateEncryption::PublicDecryption(pub.get(), cipher), (std::vector<std::uint8_t>{1, 2, 3}));

  EXPECT_THROW(RSAPrivateEncryption::PrivateEncryption(nullptr, {1}), ArgumentNullException);
  EXPECT_THROW(RSAPrivateEncryption::PublicDecryption(key_, {1}), ArgumentException);
  EXPECT_THROW(RSAPrivateEncryption::PublicDecryption(key_, {}), ArgumentException);
}

}  // namespace
}  // namespace ZK::RSAExtensions
