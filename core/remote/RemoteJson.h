#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/save/JSONUtility.h"

namespace ZK::RemoteSettings {

// Remote text that parsed but holds values we cannot use.
class InvalidDataException : public std::runtime_error {
 public:
  explicit InvalidDataException(const std::string& what) : std::runtime_error(what) {}
};

// Remote text comes from outside the program: deeper nesting than any of our
// configurations uses is refused before a document is built from it.
inline constexpr int kMaxRemoteJsonDepth = 64;

// Parses remote JSON text. Throws Serialization::JsonSerializationException
// for text that is not JSON or nests deeper than kMaxRemoteJsonDepth.
Serialization::Json ParseRemoteJson(std::string_view text);

// Reads remote text that must be one JSON object into key-to-text pairs: a
// string value is the key's text, any other value its JSON. Throws as
// ParseRemoteJson, and Serialization::JsonSerializationException for text
// that is no object.
std::map<std::string, std::string> ParseRemoteTextObject(std::string_view text);

// Reads remote JSON text into a T over its field declarations. A text that
// is JSON null is refused like a malformed one.
template <class T>
T ReadRemoteJson(std::string_view text) {
  const Serialization::Json doc = ParseRemoteJson(text);
  if (doc.is_null()) throw Serialization::JsonSerializationException("the text holds no value (null)");
  T value{};
  Serialization::JSONUtility::Read(doc, value, "");
  return value;
}

// 32-bit FNV-1a of the text: the fingerprint of the last accepted text of a key.
std::int32_t HashRemoteText(std::string_view text);

}  // namespace ZK::RemoteSettings
