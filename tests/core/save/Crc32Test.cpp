/*
 * Compares Crc32 with zlib's crc32_z on the same bytes, over many lengths, offsets and start
 * values. RandomBytes supplies repeatable input and Zlib the expected result. Further checks cover
 * large inputs, updates in pieces and the published check value.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "core/save/Crc32.h"

namespace ZK::SaveSystem {
namespace {

std::vector<std::uint8_t> RandomBytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

std::uint32_t Zlib(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
  return static_cast<std::uint32_t>(crc32_z(crc, data, size));
}

TEST(Crc32Test, MatchesZlibForEveryLengthAlignmentAndStartValue) {
  // Lengths cross every block size of the folded forms and leave every
  // possible tail; odd offsets give unaligned loads.
  const auto bytes = RandomBytes(5000, 7);
  // Sizes rise by 1 up to 1100 and then by 37, the last being 4171. With the largest offset of 13
  // that stays inside the 5000 bytes. Since 37 is odd, the larger sizes still leave changing
  // remainders for blocks of a power of two.
  for (std::size_t size = 0; size <= 4200; size += (size < 1100 ? 1 : 37)) {
    for (const std::size_t offset : {0u, 1u, 13u}) {
      for (const std::uint32_t start : {0u, 0xFFFFFFFFu, 0x1234ABCDu}) {
        // An assertion rather than an expectation, so the first mismatch ends the test instead of
        // flooding the log.
        ASSERT_EQ(Crc32::Update(start, bytes.data() + offset, size), Zlib(start, bytes.data() + offset, size))
            << "size " << size << " offset " << offset << " start " << start;
      }
    }
  }
}

TEST(Crc32Test, LargeInputsAndPiecewiseUpdatesAgree) {
  const auto bytes = RandomBytes(700001, 11);
  EXPECT_EQ(Crc32::Of(bytes.data(), bytes.size()), Zlib(0, bytes.data(), bytes.size()));
  std::uint32_t crc = 0;
  // Pieces grow as 1, 4, 13, 40 and so on. The position advances by the old step before the step
  // grows. The thirteenth piece starts at 398574 and is cut to the remaining 301427 bytes.
  for (std::size_t at = 0, step = 1; at < bytes.size(); at += step, step = step * 3 + 1) {
    const std::size_t n = std::min(step, bytes.size() - at);
    crc = Crc32::Update(crc, bytes.data() + at, n);
  }
  EXPECT_EQ(crc, Zlib(0, bytes.data(), bytes.size()));

  // Long runs of equal bytes still change the checksum, because the CRC register does not start at
  // zero.
  const std::vector<std::uint8_t> zeros(100000, 0);
  EXPECT_EQ(Crc32::Of(zeros.data(), zeros.size()), Zlib(0, zeros.data(), zeros.size()));
  const std::vector<std::uint8_t> ones(100000, 0xFF);
  EXPECT_EQ(Crc32::Of(ones.data(), ones.size()), Zlib(0, ones.data(), ones.size()));
}

TEST(Crc32Test, KnownCheckValue) {
  // A list of characters has no terminating zero, so sizeof gives exactly the 9 digits.
  const std::uint8_t text[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(Crc32::Of(text, sizeof text), 0xCBF43926u);
  EXPECT_EQ(Crc32::Of(nullptr, 0), 0u);
}

}  // namespace
}  // namespace ZK::SaveSystem
