/*
 * Builds SNTP requests, judges the answers and converts NTP timestamps to milliseconds. The nonce
 * ties the steps together: the value written by BuildRequest has to be handed to CheckAnswer
 * again, which expects it back in the originate field. Numbers on the wire are big-endian.
 */
#include "core/time/SntpPacket.h"

#include <openssl/rand.h>

#include <random>

namespace ZK::NetworkTime::SntpPacket {

std::array<std::uint8_t, kSize> BuildRequest(std::uint64_t nonce) {
  std::array<std::uint8_t, kSize> packet{};
  packet[0] = kClientHeader;
  for (int i = 0; i < 8; ++i) {
    // The highest byte goes first, at offset 40, which is the order ReadUInt64 puts together
    // again.
    packet[kTransmitOffset + i] = static_cast<std::uint8_t>(nonce >> (56 - 8 * i));
  }
  return packet;
}

std::uint64_t RandomNonce() {
  std::uint64_t value = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1) {
    std::random_device device;
    value = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  }
  // Zero would match a server that leaves the field empty.
  return value == 0 ? 1 : value;
}

// The caller must make sure that offset + 3 lies inside the span; CheckAnswer tests for 48 bytes
// before its first read.
std::uint32_t ReadUInt32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return (static_cast<std::uint32_t>(bytes[offset]) << 24) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 16) |
         (static_cast<std::uint32_t>(bytes[offset + 2]) << 8) | static_cast<std::uint32_t>(bytes[offset + 3]);
}

std::uint64_t ReadUInt64(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return (static_cast<std::uint64_t>(ReadUInt32(bytes, offset)) << 32) | ReadUInt32(bytes, offset + 4);
}

std::string CheckAnswer(std::span<const std::uint8_t> answer, std::size_t wireLength, std::uint64_t nonce) {
  if (wireLength < kSize || answer.size() < kSize) {
    return "answer too short (" + std::to_string(wireLength) + " bytes)";
  }
  if (wireLength > kMaxAnswerSize) {
    return "answer too long (" + std::to_string(wireLength) + " bytes)";
  }
  // The first byte packs three fields: 0x24 is 00 100 100 in binary, which reads as leap 0,
  // version 4, mode 4 and passes.
  const int leap = answer[0] >> 6;
  const int version = (answer[0] >> 3) & 0x7;
  const int mode = answer[0] & 0x7;
  const int stratum = answer[1];
  if (leap == 3) return "server clock not synchronised (leap indicator 3)";
  if (version != 3 && version != 4) return "unsupported version " + std::to_string(version);
  if (mode != 4) return "not a server answer (mode " + std::to_string(mode) + ")";
  if (stratum == 0) return "kiss-o'-death answer (stratum 0)";
  if (stratum > 15) return "bad stratum " + std::to_string(stratum);
  if (ReadUInt64(answer, kTransmitOffset) == 0) return "empty transmit timestamp";
  if (ReadUInt64(answer, kOriginateOffset) != nonce) {
    return "originate timestamp does not match the request";
  }
  return {};
}

std::int64_t MillisecondsSinceEpoch(std::uint32_t seconds, std::uint32_t fraction) {
  std::uint64_t wholeSeconds = seconds;
  // The top bit tells the eras apart, which covers the years 1968 to 2104. The fraction counts
  // 2^-32 seconds, so 0x80000000 * 1000 >> 32 gives 500 ms.
  if (seconds < 0x80000000u) wholeSeconds += 0x100000000ull;
  const std::uint64_t millis = wholeSeconds * 1000u + ((static_cast<std::uint64_t>(fraction) * 1000u) >> 32);
  return static_cast<std::int64_t>(millis);
}

}  // namespace ZK::NetworkTime::SntpPacket
