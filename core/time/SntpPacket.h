#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace ZK::NetworkTime::SntpPacket {

inline constexpr std::size_t kSize = 48;
// A plain answer is 48 bytes; a server may add a key id and digest.
inline constexpr std::size_t kMaxAnswerSize = 48 + 4 + 20;
inline constexpr std::uint8_t kClientHeader = 0x23;  // leap 0, version 4, mode 3
inline constexpr std::size_t kOriginateOffset = 24;
inline constexpr std::size_t kTransmitOffset = 40;

// Client request; `nonce` goes into the transmit timestamp, where a server
// reads it from to fill its answer's originate timestamp.
std::array<std::uint8_t, kSize> BuildRequest(std::uint64_t nonce);

// A fresh unpredictable value for BuildRequest.
std::uint64_t RandomNonce();

// Empty when `answer` (of `wireLength` bytes on the wire, `answer` holding the
// first of them) is a believable reply to the request carrying `nonce`; else
// what was wrong with it.
std::string CheckAnswer(std::span<const std::uint8_t> answer, std::size_t wireLength, std::uint64_t nonce);

// Milliseconds since 1900-01-01 00:00 UTC of an NTP timestamp. Seconds below
// 2^31 belong to era 1, which begins 2036-02-07 06:28:16 UTC.
std::int64_t MillisecondsSinceEpoch(std::uint32_t seconds, std::uint32_t fraction);

std::uint32_t ReadUInt32(std::span<const std::uint8_t> bytes, std::size_t offset);
std::uint64_t ReadUInt64(std::span<const std::uint8_t> bytes, std::size_t offset);

}  // namespace ZK::NetworkTime::SntpPacket
