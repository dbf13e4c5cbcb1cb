#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/save/Bytes.h"

namespace ZK::SaveSystem {

// Standard Base64 (with '+', '/' and '=' padding, no line breaks) and MD5.
class ByteEncoding {
 public:
  static std::string ToBase64(const std::uint8_t* data, std::size_t size);
  static std::string ToBase64(const Bytes& bytes) { return ToBase64(bytes.data(), bytes.size()); }

  // Accepts white space between the characters, as the stored texts may be
  // wrapped by hand. Throws CorruptDataException for anything else that is
  // not Base64 and for a text longer than maxTextSize.
  static Bytes FromBase64(std::string_view text, std::size_t maxTextSize = kMaxEncodedSaveSize);
  static bool TryFromBase64(std::string_view text, Bytes& out, std::size_t maxTextSize = kMaxEncodedSaveSize);

  static std::array<std::uint8_t, 16> MD5(const std::uint8_t* data, std::size_t size);
  static std::string MD5asBase64(const std::uint8_t* data, std::size_t size);
};

}  // namespace ZK::SaveSystem
