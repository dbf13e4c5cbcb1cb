#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/SaveLayers.h"

namespace ZK::SaveSystem {

// A record that keeps its state as the JSON text of one object. The text is
// the record's only when it is an object and every member has a name the
// record knows: a renamed member (one damaged character) must not read as
// the defaults, or the record would lose its state without being kept aside.
class JsonRecord {
 public:
  // The object, or absent with `error` saying what is wrong (never any of
  // the text's values).
  static std::optional<nlohmann::json> Read(std::string_view text, std::initializer_list<std::string_view> members,
                                            SaveReadError& error);
};

}  // namespace ZK::SaveSystem
