#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/save/ByteEncoding.h"

namespace ZK::SaveSystem {
namespace {

// A plain decoder for comparison: alphabet characters only, then padding.
Bytes Reference(const std::string& text) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  Bytes out;
  std::uint32_t acc = 0;
  int bits = 0;
  for (const char c : text) {
    const auto at = alphabet.find(c);
    if (at == std::string::npos) continue;
    acc = acc << 6 | static_cast<std::uint32_t>(at);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>(acc >> bits));
    }
  }
  return out;
}

TEST(ByteEncodingDecodeTest, LongTextsOfEveryLengthRoundTrip) {
  std::mt19937 random(9);
  for (std::size_t size = 0; size < 700; ++size) {
    Bytes bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    Bytes back;
    ASSERT_TRUE(ByteEncoding::TryFromBase64(ByteEncoding::ToBase64(bytes), back)) << size;
    ASSERT_EQ(back, bytes) << size;
  }
}

TEST(ByteEncodingDecodeTest, EveryCharacterAnywhereInALongTextIsTakenOrRefusedAsAlone) {
  // One character replaced at positions inside and between the wide
  // blocks: alphabet characters change the bytes, white space is passed
  // over, '=' and everything else make the text invalid.
  const std::string base = ByteEncoding::ToBase64(Bytes(150, 0xA5));
  for (const std::size_t at : {0u, 5u, 31u, 32u, 47u, 63u, 64u, 100u, 150u, 198u}) {
    for (int c = 0; c < 256; ++c) {
      std::string text = base;
      text[at] = static_cast<char>(c);
      const bool alphabet =
          (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
      const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
      Bytes out;
      const bool ok = ByteEncoding::TryFromBase64(text, out);
      if (alphabet) {
        ASSERT_TRUE(ok) << at << " " << c;
        ASSERT_EQ(out, Reference(text)) << at << " " << c;
      } else {
        // Without the character the text is one short of whole quanta.
        ASSERT_FALSE(ok) << at << " " << c << (space ? " (space)" : "");
      }
    }
  }
  // White space anywhere in a long text is passed over.
  std::string spaced = base;
  for (std::size_t at = 7; at < spaced.size(); at += 29) spaced.insert(at, at % 2 ? "\r\n" : " ");
  Bytes out;
  ASSERT_TRUE(ByteEncoding::TryFromBase64(spaced, out));
  EXPECT_EQ(out, Bytes(150, 0xA5));
}

}  // namespace
}  // namespace ZK::SaveSystem
