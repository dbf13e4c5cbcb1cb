/*
 * Converts an enumeration value to and from the decimal number in an "id" attribute. WriteXml
 * widens the underlying value to 64 bits and writes it. ReadXml fetches the text, and ReadUint64
 * trims it, parses it at 64 bits, checks it against the underlying type and passes it to Accept,
 * which checks membership. There is no shared state, and the caller's variable is assigned as the
 * last step, so a read that throws leaves it unchanged.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/save/XmlConvert.h"
#include "core/save/XmlReader.h"
#include "core/save/XmlWriter.h"
#include "engine/asset/Fields.h"

namespace ZK::Serialization {

// The XML form of an enumeration id: the attribute "id" holding the member's
// number.
class EnumXmlHelper {
 public:
  // Selects the 64-bit type used on the way. A uint64_t value above the int64_t maximum would turn
  // negative on the signed path; a one-byte unsigned type takes that path because 0 to 255 fits.
  template <class TEnum>
  static constexpr bool IsUnsignedWide = std::is_unsigned_v<std::underlying_type_t<TEnum>> &&
                                         sizeof(std::underlying_type_t<TEnum>) >= 2;

  template <class TEnum>
  static void WriteXml(XmlWriter& writer, TEnum id) {
    using U = std::underlying_type_t<TEnum>;
    const U raw = static_cast<U>(id);
    if constexpr (IsUnsignedWide<TEnum>) {
      writer.WriteAttributeString("id", std::to_string(static_cast<std::uint64_t>(raw)));
    } else {
      writer.WriteAttributeString("id", std::to_string(static_cast<std::int64_t>(raw)));
    }
  }

  // A missing attribute or a text that is not a number is a format error;
  // a number that is no member is an argument error.
  template <engine::NamedEnum TEnum>
  static void ReadXml(const XmlReader& reader, TEnum& id) {
    const char* text = reader.GetAttribute("id");
    if (!text) throw XmlFormatException("the attribute 'id' is missing");
    ReadUint64(std::string_view(text), id);
  }

  template <engine::NamedEnum TEnum>
  static void ReadUint64(std::string_view text, TEnum& value) {
    using U = std::underlying_type_t<TEnum>;
    const std::string_view s = XmlConvert::Trim(text);
    if constexpr (IsUnsignedWide<TEnum>) {
      const std::uint64_t n = XmlConvert::ToUInt64(s, std::numeric_limits<std::uint64_t>::max());
      // This must come before the narrowing cast: with a 16-bit U, 65537 would wrap to 1 and could
      // pass as a member.
      if (n > static_cast<std::uint64_t>(std::numeric_limits<U>::max())) {
        throw std::overflow_error("Value was either too large or too small for the enumeration.");
      }
      Accept(static_cast<TEnum>(static_cast<U>(n)), std::to_string(n), value);
    } else {
      const std::int64_t n =
          XmlConvert::ToInt64(s, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
      if (n < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
          n > static_cast<std::int64_t>(std::numeric_limits<U>::max())) {
        throw std::overflow_error("Value was either too large or too small for the enumeration.");
      }
      Accept(static_cast<TEnum>(static_cast<U>(n)), std::to_string(n), value);
    }
  }

 private:
  template <class TEnum>
  static void Accept(TEnum parsed, const std::string& number, TEnum& value) {
    if (!engine::IsDefinedEnum(parsed)) throw std::invalid_argument("TEnum contains no entry for " + number);
    value = parsed;
  }
};

}  // namespace ZK::Serialization
