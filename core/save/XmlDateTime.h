#pragma once

#include <string>
#include <string_view>

#include "core/save/XmlTypeTraits.h"
#include "core/time/DateTime.h"

namespace ZK::Serialization {

// Date-times inside saves: the element "dateTime" holding the round-trip text
// "yyyy-MM-ddTHH:mm:ss", the fraction of a second without trailing zeros (none
// when zero), then "Z" for UTC, the local offset ("+02:00") for local times
// and nothing for unspecified ones.
template <>
struct XmlText<DateTime> {
  static constexpr bool known = true;
  static constexpr const char* element = "dateTime";
  static constexpr const char* typeName = "DateTime";
  static std::string ToText(const DateTime& value);
  // Throws XmlFormatException.
  static DateTime FromText(std::string_view text);
};

}  // namespace ZK::Serialization
