/*
 * Pins down the gzip members that ZipUtility writes and the input it refuses to read. Written
 * members are inflated by zlib as well as by ZipUtility itself, so a mistake shared by its writer
 * and reader would still show. Damaged members are made by flipping or cutting bytes at offsets
 * that follow from the layout: a 35-byte header, the deflate data and an 8-byte trailer. The time
 * stamp depends on the process time zone, which ScopedTimeZone swaps and restores.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/save/ByteEncoding.h"
#include "core/save/SaveErrors.h"
#include "core/save/SaveTestSupport.h"
#include "core/save/ZipUtility.h"

namespace ZK::SaveSystem {
namespace {

// A literal becomes a string_view up to its first zero byte, so content with zeros has to be built
// another way.
Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Each byte is widened before the shift, since a byte of 0x80 or more shifted by 24 would not fit
// a signed int. The bytes 00 01 00 00 give 256. The caller must make sure that at + 3 is inside b.
std::uint32_t LE32(const Bytes& b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}

using savetest::GunzipWithZlib;

// Works on its own copy, so one good member can serve for several damaged ones; at() throws if the
// offset is outside it.
Bytes Flipped(Bytes bytes, std::size_t at, std::uint8_t mask) {
  bytes.at(at) = static_cast<std::uint8_t>(bytes.at(at) ^ mask);
  return bytes;
}

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    // The text is copied at once because the setenv below may invalidate the pointer from getenv.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    // An empty optional means TZ was not set at all, which differs from being set to an empty
    // string.
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(ZipUtilityTest, MemberHasTheFixedHeaderCommentAndTrailer) {
  const Bytes content = B("\xEF\xBB\xBF<SerializableDictionaryOfStringString />");
  const std::time_t now = 1700000000;
  const Bytes member = ZipUtility::GzipMember(content.data(), content.size(), now);

  // 10 fixed bytes, 24 of comment, its terminator and 8 of trailer make 43, so a longer member
  // holds some deflate data and the indexes below are in range.
  ASSERT_GT(member.size(), 43u);
  EXPECT_EQ(member[0], 0x1F);
  EXPECT_EQ(member[1], 0x8B);
  EXPECT_EQ(member[2], 0x08);
  // The gzip flag for a comment field, with no other optional field present.
  EXPECT_EQ(member[3], 0x10);
  EXPECT_EQ(static_cast<std::int32_t>(LE32(member, 4)), ZipUtility::LocalTimeStamp(now));
  EXPECT_EQ(member[8], 0x00);
  EXPECT_EQ(member[9], 0xFF);
  // An MD5 digest has 16 bytes, which Base64 turns into 24 characters: offsets 10 to 33, with the
  // closing zero at 34.
  const std::string comment(member.begin() + 10, member.begin() + 34);
  EXPECT_EQ(comment, ByteEncoding::MD5asBase64(content.data(), content.size()));
  EXPECT_EQ(member[34], 0x00);
  const std::size_t n = member.size();
  // The trailer holds the CRC-32 and then the length, both of the uncompressed content.
  EXPECT_EQ(LE32(member, n - 8), crc32_z(0, content.data(), content.size()));
  EXPECT_EQ(LE32(member, n - 4), content.size());

  EXPECT_EQ(GunzipWithZlib(member), content);
  Bytes back;
  ZipUtility::UnzipStream(back, member);
  EXPECT_EQ(back, content);
}

TEST(ZipUtilityTest, TimeStampIsLocalWallClockSeconds) {
  const std::time_t now = 1700000000;
  {
    ScopedTimeZone tz("UTC0");
    EXPECT_EQ(ZipUtility::LocalTimeStamp(now), 1700000000);
  }
  {
    // POSIX spelling: two hours east of Greenwich.
    ScopedTimeZone tz("XST-2");
    EXPECT_EQ(ZipUtility::LocalTimeStamp(now), 1700000000 + 7200);
    const Bytes content = B("x");
    const Bytes member = ZipUtility::GzipMember(content.data(), content.size(), now);
    EXPECT_EQ(LE32(member, 4), 1700000000u + 7200u);
  }
  {
    // POSIX offsets count westwards, so a plain 5 means five hours behind UTC and the stamp drops
    // by 18000.
    ScopedTimeZone tz("YST5");
    EXPECT_EQ(ZipUtility::LocalTimeStamp(now), 1700000000 - 5 * 3600);
  }
}

TEST(ZipUtilityTest, ZipStreamReplacesTheContentAndLargeInputsRoundTrip) {
  Bytes content;
  // 251 divides neither 7919 nor a smaller step count, so the bytes repeat after 251 and compress
  // well.
  for (int i = 0; i < 100000; ++i) content.push_back(static_cast<std::uint8_t>((i * 7919) % 251));
  Bytes stream = content;
  ZipUtility::ZipStream(stream, 2048);
  EXPECT_EQ(stream[0], 0x1F);
  EXPECT_EQ(GunzipWithZlib(stream), content);
  Bytes back;
  ZipUtility::UnzipBytes(back, stream);
  EXPECT_EQ(back, content);

  Bytes empty;
  ZipUtility::ZipStream(empty, 2048);
  // Unzipping appends, so bytes already present survive a member with no content. ZipStream must
  // still write a member for empty input, as zero bytes of input are rejected in a later test.
  Bytes emptyBack = B("keep");
  ZipUtility::UnzipStream(emptyBack, empty);
  EXPECT_EQ(emptyBack, B("keep"));
}

// The output buffer is sized from the member before: one that compresses
// far worse than the last must grow it and still come out whole.
TEST(ZipUtilityTest, MembersOfVeryDifferentRatiosFollowEachOther) {
  Bytes repetitive(200000, 'a');
  Bytes noise;
  std::uint32_t seed = 7;
  for (int i = 0; i < 150000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The top byte is used because the low bits of such a generator repeat after short periods,
    // which would make the noise compressible.
    noise.push_back(static_cast<std::uint8_t>(seed >> 24));
  }
  // This order gives the jump from a small member to a large one twice, and the jump back once.
  for (const Bytes* content : {&repetitive, &noise, &repetitive, &noise}) {
    const Bytes member = ZipUtility::GzipMember(content->data(), content->size(), 0);
    EXPECT_EQ(GunzipWithZlib(member), *content);
  }
}

TEST(ZipUtilityTest, CorruptTruncatedOrForeignDataIsRejected) {
  const Bytes content = B("some content that is long enough to compress somewhat somewhat somewhat");
  const Bytes good = ZipUtility::GzipMember(content.data(), content.size(), 0);

  ASSERT_GT(good.size(), 50u);
  // The CRC fills the bytes from size - 8 to size - 5, so this hits its third byte.
  const Bytes badCrc = Flipped(good, good.size() - 6, 0x55);
  const Bytes badLength = Flipped(good, good.size() - 1, 0x01);
  const Bytes truncated(good.begin(), good.end() - 5);
  const Bytes badMagic = Flipped(good, 1, 0x07);
  // Offset 40 lies past the 35-byte header, and a size above 50 puts it before the trailer, so
  // this damages the deflate data.
  const Bytes flippedData = Flipped(good, 40, 0xFF);

  for (const Bytes* bad : {&badCrc, &badLength, &truncated, &badMagic, &flippedData}) {
    Bytes out;
    EXPECT_THROW(ZipUtility::UnzipStream(out, *bad), CorruptDataException);
  }
  Bytes out;
  EXPECT_THROW(ZipUtility::UnzipStream(out, B("<xml/>")), CorruptDataException);
  EXPECT_THROW(ZipUtility::UnzipStream(out, Bytes{}), CorruptDataException);
}

TEST(ZipUtilityTest, ContentOverTheLimitIsRejected) {
  // A small member that inflates beyond the decode limit.
  const Bytes zeros(kMaxDecodedSaveSize + 4096, 0);
  z_stream z{};
  // 31 is a window of 15 bits plus 16, which makes zlib write a gzip wrapper.
  ASSERT_EQ(deflateInit2(&z, 1, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound leaves room for the whole result, so the single Z_FINISH call below can reach
  // Z_STREAM_END.
  Bytes bomb(deflateBound(&z, zeros.size()));
  z.next_in = const_cast<Bytef*>(zeros.data());
  z.avail_in = static_cast<uInt>(zeros.size());
  z.next_out = bomb.data();
  z.avail_out = static_cast<uInt>(bomb.size());
  ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  bomb.resize(z.total_out);
  deflateEnd(&z);

  Bytes out;
  EXPECT_THROW(ZipUtility::UnzipStream(out, bomb), CorruptDataException);
}

TEST(ZipUtilityTest, HandleDecompressionCopiesWhenNotCompressed) {
  Bytes out;
  ZipUtility::HandleDecompression(false, B("plain"), out);
  EXPECT_EQ(out, B("plain"));
  Bytes stream = B("plain");
  ZipUtility::HandleCompression(false, stream);
  EXPECT_EQ(stream, B("plain"));
  ZipUtility::HandleCompression(true, stream);
  Bytes back;
  ZipUtility::HandleDecompression(true, stream, back);
  EXPECT_EQ(back, B("plain"));
}

}  // namespace
}  // namespace ZK::SaveSystem
