#pragma once

#include <ctime>
#include <string>

#include "core/save/Bytes.h"

namespace ZK::SaveSystem {

// The gzip layer of the save: one member with the Base64 MD5 of the content as
// its comment, the local wall-clock time as its time stamp and no OS byte.
class ZipUtility {
 public:
  static constexpr int DefaultBufferSize = 2048;

  // Replaces the content of stream with its gzip member.
  static void ZipStream(Bytes& stream, int bufferSize);
  // Appends the inflated content of input to output. Throws
  // CorruptDataException for a malformed, truncated or oversized member.
  static void UnzipStream(Bytes& output, const Bytes& input);
  static void UnzipBytes(Bytes& output, const Bytes& bytes);

  static void HandleCompression(bool compress, Bytes& stream);
  static void HandleDecompression(bool compressed, const Bytes& bytes, Bytes& output);

  // The member for content with the given writing time; the time stamp is
  // that instant as local wall-clock seconds.
  static Bytes GzipMember(const std::uint8_t* content, std::size_t size, std::time_t now,
                          int bufferSize = DefaultBufferSize);
  // Seconds from 1970-01-01 00:00 to the local wall-clock time of now.
  static std::int32_t LocalTimeStamp(std::time_t now);
};

}  // namespace ZK::SaveSystem
