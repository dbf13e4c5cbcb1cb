/*
 * Checks the SNTP packet code on plain byte buffers, with no sockets. It covers the request
 * layout, the decoding of timestamps into UTC across the 2036 rollover, the rules that accept or
 * refuse an answer, and the conversion of timeouts to milliseconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/time/DateTime.h"
#include "core/time/NetworkTimeUtility.h"
#include "core/time/SntpPacket.h"

namespace ZK::NetworkTime {
namespace {

// Builds an answer that passes each check for this nonce, so a case can spoil one thing at a time.
std::vector<std::uint8_t> GoodAnswer(std::uint64_t nonce) {
  std::vector<std::uint8_t> answer(48, 0);
  answer[0] = 0x24;
  answer[1] = 2;
  // Highest byte first: for 0x1122334455667788, byte 24 holds 0x11 and byte 31 holds 0x88.
  for (int i = 0; i < 8; ++i) answer[24 + i] = static_cast<std::uint8_t>(nonce >> (56 - 8 * i));
  const std::uint8_t transmit[8] = {0xE7, 0x9C, 0x3E, 0x80, 0x80, 0x00, 0x00, 0x00};
  std::copy(std::begin(transmit), std::end(transmit), answer.begin() + 40);
  return answer;
}

TEST(SntpPacketTest, RequestIsAClientPacketCarryingTheNonce) {
  const auto request = SntpPacket::BuildRequest(0x0102030405060708ull);
  ASSERT_EQ(request.size(), 48u);
  EXPECT_EQ(request[0], 0x23);
  for (std::size_t i = 1; i < 40; ++i) EXPECT_EQ(request[i], 0) << i;
  EXPECT_EQ(SntpPacket::ReadUInt64(request, 40), 0x0102030405060708ull);
  EXPECT_NE(SntpPacket::RandomNonce(), SntpPacket::RandomNonce());
}

TEST(SntpPacketTest, TransmitTimestampDecodesToUtc) {
  const DateTime time = NetworkTimeUtility::FromNtpTimestamp(0xE79C3E80u, 0x80000000u);
  EXPECT_EQ(time, DateTime(2023, 2, 19, 6, 21, 52, 500, DateTimeKind::Utc));
  EXPECT_EQ(time.Kind(), DateTimeKind::Utc);
  // This count still starts in 1900: 0xE79C3E80 is 3,885,776,512 seconds, and half a second adds
  // 500 ms.
  EXPECT_EQ(SntpPacket::MillisecondsSinceEpoch(0xE79C3E80u, 0x80000000u), 3'885'776'512'500);
}

TEST(SntpPacketTest, SecondsBelowTwoToTheThirtyFirstBelongToTheNextEra) {
  struct Case {
    std::uint32_t seconds;
    DateTime expected;
  };
  // The top bit selects the era. With it set, seconds count from 1900; without it, 2^32 seconds
  // are added first. So 0xFFFFFFFF and 0x00000000 are neighbours, at 06:28:15 and 06:28:16.
  const Case cases[] = {
      {0x00000000u, DateTime(2036, 2, 7, 6, 28, 16, DateTimeKind::Utc)},
      {0x00000001u, DateTime(2036, 2, 7, 6, 28, 17, DateTimeKind::Utc)},
      {0x7FFFFFFFu, DateTime(2104, 2, 26, 9, 42, 23, DateTimeKind::Utc)},
      {0x80000000u, DateTime(1968, 1, 20, 3, 14, 8, DateTimeKind::Utc)},
      {0xFFFFFFFFu, DateTime(2036, 2, 7, 6, 28, 15, DateTimeKind::Utc)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NetworkTimeUtility::FromNtpTimestamp(c.seconds, 0), c.expected) << std::hex << c.seconds;
  }
}

TEST(SntpPacketTest, AnswersAreCheckedBeforeTheyAreBelieved) {
  const std::uint64_t nonce = 0x1122334455667788ull;
  struct Case {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> change;
    // Lets the reported datagram size differ from the buffer, as when a long datagram was cut on
    // receipt: 1000 is refused although the buffer holds a good 48 bytes.
    std::size_t wireLength;  // 0: the buffer's size
    const char* problem;     // empty: accepted
  };
  // The first byte packs leap (2 bits), version (3) and mode (3): 0x1C is 0, 3, 4 and 0xE4 is 3,
  // 4, 4. In the last row a single flipped bit of the nonce is enough for refusal.
  const Case cases[] = {
      {"good", [](auto&) {}, 0, ""},
      {"version 3", [](auto& a) { a[0] = 0x1C; }, 0, ""},
      {"with a digest", [](auto&) {}, 68, ""},
      {"empty", [](auto& a) { a.clear(); }, 0, "too short (0 bytes)"},
      {"47 bytes", [](auto& a) { a.resize(47); }, 0, "too short (47 bytes)"},
      {"1000 bytes", [](auto&) {}, 1000, "too long (1000 bytes)"},
      {"leap 3", [](auto& a) { a[0] = 0xE4; }, 0, "leap indicator 3"},
      {"version 2", [](auto& a) { a[0] = 0x14; }, 0, "version 2"},
      {"version 5", [](auto& a) { a[0] = 0x2C; }, 0, "version 5"},
      {"mode 3", [](auto& a) { a[0] = 0x23; }, 0, "mode 3"},
      {"stratum 0", [](auto& a) { a[1] = 0; }, 0, "kiss-o'-death"},
      {"stratum 16", [](auto& a) { a[1] = 16; }, 0, "stratum 16"},
      {"zero transmit", [](auto& a) { std::fill(a.begin() + 40, a.end(), 0); }, 0, "transmit"},
      {"wrong originate", [](auto& a) { a[31] ^= 1; }, 0, "originate"},
  };
  for (const Case& c : cases) {
    auto answer = GoodAnswer(nonce);
    c.change(answer);
    const std::size_t wire = c.wireLength != 0 ? c.wireLength : answer.size();
    const std::string problem = SntpPacket::CheckAnswer(answer, wire, nonce);
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(problem, "") << c.name;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
  }
}

// Results are clamped to the range of a 32-bit int: negative seconds give 0 and 1e12 seconds give
// the maximum.
TEST(SntpPacketTest, ReceiveTimeoutInMilliseconds) {
  EXPECT_EQ(NetworkTimeUtility::TimeoutMilliseconds(5.0f), 5000);
  EXPECT_EQ(NetworkTimeUtility::TimeoutMilliseconds(0.25f), 250);
  EXPECT_EQ(NetworkTimeUtility::TimeoutMilliseconds(-1.0f), 0);
  EXPECT_EQ(NetworkTimeUtility::TimeoutMilliseconds(1e12f), 2147483647);
}

}  // namespace
}  // namespace ZK::NetworkTime
