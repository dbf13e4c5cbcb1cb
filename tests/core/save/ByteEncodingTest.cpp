/*
 * Checks the Base64 and MD5 helpers of ByteEncoding against known pairs of input and text. Good
 * text must survive both directions, and bad text must fail in both decoders: TryFromBase64
 * returns false where FromBase64 throws CorruptDataException.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/save/ByteEncoding.h"
#include "core/save/SaveErrors.h"

namespace ZK::SaveSystem {
namespace {

Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

TEST(ByteEncodingTest, Base64MatchesTheStandardVectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xEF\xBB\xBF<", "77u/PA=="},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(ByteEncoding::ToBase64(B(plain)), encoded);
    EXPECT_EQ(ByteEncoding::FromBase64(encoded), B(plain)) << encoded;
  }
  // Every byte value goes through one round trip; 256 = 85 * 3 + 1, so the text also ends in a
  // padded group.
  const Bytes all = [] {
    Bytes b;
    for (int i = 0; i < 256; ++i) b.push_back(static_cast<std::uint8_t>(i));
    return b;
  }();
  EXPECT_EQ(ByteEncoding::FromBase64(ByteEncoding::ToBase64(all)), all);
}

TEST(ByteEncodingTest, DecodingSkipsWhiteSpaceAndRejectsEverythingElseThatIsNotBase64) {
  EXPECT_EQ(ByteEncoding::FromBase64(" Zm9v\r\nYmFy\t"), B("foobar"));
  // Wrong lengths, misplaced or early padding, and characters outside the standard alphabet such
  // as '-' and '_'.
  for (const char* bad : {"Zm9", "Zm9v-A==", "Z===", "Zg==Zg==", "Zg=a", "Zm9v_", "=Zm9", "Zg", "\xC3\xA9"}) {
    Bytes out;
    EXPECT_FALSE(ByteEncoding::TryFromBase64(bad, out)) << bad;
    EXPECT_THROW(ByteEncoding::FromBase64(bad), CorruptDataException) << bad;
  }
}

TEST(ByteEncodingTest, TextOverTheLimitIsRefused) {
  Bytes out;
  // The limit counts encoded characters, not decoded bytes: the text has 8 and decodes to 6, yet 7
  // refuses it. A limit equal to the length passes.
  EXPECT_FALSE(ByteEncoding::TryFromBase64("Zm9vYmFy", out, 7));
  EXPECT_TRUE(ByteEncoding::TryFromBase64("Zm9vYmFy", out, 8));
}

TEST(ByteEncodingTest, Md5AsBase64IsTheDigestOfTheBytes) {
  // RFC 1321 test vectors.
  EXPECT_EQ(ByteEncoding::MD5asBase64(nullptr, 0), "1B2M2Y8AsgTpgAmY7PhCfg==");
  const Bytes abc = B("abc");
  EXPECT_EQ(ByteEncoding::MD5asBase64(abc.data(), abc.size()), "kAFQmDzST7DWlj99KOF/cg==");
}

}  // namespace
}  // namespace ZK::SaveSystem
