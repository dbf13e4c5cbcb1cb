/*
 * Yields an object only when both the parse and the check of its member names pass; a listed name
 * that the text lacks is no error, so callers must handle missing members.
 */
#include "core/save/JsonRecord.h"

#include <algorithm>

namespace ZK::SaveSystem {

std::optional<nlohmann::json> JsonRecord::Read(std::string_view text, std::initializer_list<std::string_view> members,
                                               SaveReadError& error) {
  // With exceptions switched off, a syntax error comes back as a discarded value.
  nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
  if (object.is_discarded() || !object.is_object()) {
    error = SaveReadError{SaveLayer::JSON, "the text is not one JSON object"};
    return std::nullopt;
  }
  for (const auto& [name, value] : object.items()) {
    if (std::find(members.begin(), members.end(), name) == members.end()) {
      error = SaveReadError{SaveLayer::JSON, "unknown member '" + name + "'"};
      return std::nullopt;
    }
  }
  return object;
}

}  // namespace ZK::SaveSystem
