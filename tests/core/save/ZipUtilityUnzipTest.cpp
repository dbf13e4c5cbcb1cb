#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>

#include "core/save/SaveErrors.h"
#include "core/save/ZipUtility.h"

namespace ZK::SaveSystem {
namespace {

Bytes Content(std::size_t size) {
  std::mt19937 random(3);
  Bytes b(size);
  // Compressible but not trivially so.
  for (auto& x : b) x = static_cast<std::uint8_t>('a' + random() % 7);
  return b;
}

// A member from zlib's own gzip writer, with the optional header fields.
Bytes ZlibMember(const Bytes& content, bool headerCrc) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY), Z_OK);
  static char name[] = "save.xml";
  static char comment[] = "a comment";
  static Bytef extra[] = {'Z', 'K', 2, 0, 1, 2};
  gz_header header{};
  header.name = reinterpret_cast<Bytef*>(name);
  header.comment = reinterpret_cast<Bytef*>(comment);
  header.extra = extra;
  header.extra_len = sizeof extra;
  header.hcrc = headerCrc ? 1 : 0;
  header.os = 3;
  EXPECT_EQ(deflateSetHeader(&z, &header), Z_OK);
  Bytes out(deflateBound(&z, content.size()) + 64);
  z.next_in = const_cast<Bytef*>(content.data());
  z.avail_in = static_cast<uInt>(content.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

Bytes Unzip(const Bytes& member) {
  Bytes out;
  ZipUtility::UnzipStream(out, member);
  return out;
}

TEST(ZipUtilityUnzipTest, MembersWithEveryHeaderFieldReadBackAndAreChecked) {
  const Bytes content = Content(100000);
  for (const bool headerCrc : {false, true}) {
    const Bytes member = ZlibMember(content, headerCrc);
    EXPECT_EQ(Unzip(member), content) << headerCrc;

    Bytes badData = member;
    badData[badData.size() - 8] ^= 0x01;  // the CRC
    EXPECT_THROW(Unzip(badData), CorruptDataException) << headerCrc;
    Bytes badLength = member;
    badLength[badLength.size() - 4] ^= 0x01;
    EXPECT_THROW(Unzip(badLength), CorruptDataException) << headerCrc;
  }
  Bytes badHeader = ZlibMember(content, true);
  // The header CRC follows the 10 fixed bytes, the extra field, the name
  // and the comment.
  const std::size_t hcrc = 10 + 2 + 6 + sizeof("save.xml") + sizeof("a comment");
  badHeader[hcrc] ^= 0x01;
  EXPECT_THROW(Unzip(badHeader), CorruptDataException);
}

TEST(ZipUtilityUnzipTest, BytesAfterTheMemberNeitherBreakNorSizeTheOutput) {
  // What follows the member stands where its length would be, so the output
  // size guessed from the end is wrong in both directions.
  for (const std::size_t size : {0u, 1u, 5000u, 300000u}) {
    const Bytes content = Content(size);
    const Bytes member = ZipUtility::GzipMember(content.data(), content.size(), 0);
    for (const Bytes& tail : {Bytes{0, 0, 0, 0}, Bytes{0xFF, 0xFF, 0xFF, 0xFF}, Bytes{1, 0, 0, 0, 9}}) {
      Bytes padded = member;
      padded.insert(padded.end(), tail.begin(), tail.end());
      EXPECT_EQ(Unzip(padded), content) << size;
    }
    // Appending to output that already holds bytes keeps them.
    Bytes out = {7, 7};
    ZipUtility::UnzipStream(out, member);
    ASSERT_EQ(out.size(), size + 2);
    EXPECT_TRUE(std::equal(content.begin(), content.end(), out.begin() + 2));
  }
}

}  // namespace
}  // namespace ZK::SaveSystem
