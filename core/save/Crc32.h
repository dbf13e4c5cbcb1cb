#pragma once

#include <cstddef>
#include <cstdint>

namespace ZK::SaveSystem {

// The CRC-32 of the gzip trailer (the same value as zlib's crc32). Large
// inputs are folded with carry-less multiplication where the processor has
// it, which is several times faster than zlib's tables.
class Crc32 {
 public:
  // crc is the value of the bytes before data (0 for none).
  static std::uint32_t Update(std::uint32_t crc, const std::uint8_t* data, std::size_t size);
  static std::uint32_t Of(const std::uint8_t* data, std::size_t size) { return Update(0, data, size); }
};

}  // namespace ZK::SaveSystem
