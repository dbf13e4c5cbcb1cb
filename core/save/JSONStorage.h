#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/ISaveDataHandler.h"
#include "core/save/SaveDataWrapper.h"

namespace ZK::SaveSystem {

// The JSON forms of the earlier save, which kept every handler's record in
// the preference value "_SaveKey_":
//   string form: {"<key>": "<JSON text of the record>", ...}
//   record form: {"<key>": {"data": "<Base64>" or null, "version": N}, ...}
// Maps keep the order of the text.
class JSONStorage {
 public:
  static constexpr const char* LOG_CATEGORY = "SaveGame";

  using StringDictionary = std::vector<std::pair<std::string, std::optional<std::string>>>;
  using WrapperDictionary = std::vector<std::pair<std::string, std::optional<SaveDataWrapper>>>;
  using HandlerDictionary = std::vector<std::pair<std::string, ISaveDataHandler*>>;

  // Runs the action; false, with an Error line, when it threw: "JSON reader
  // exception:\n<message>" for text that is not JSON, "Exception:\n<message>"
  // for anything else.
  static bool SafeJSONExecute(const std::function<void()>& action);

  // The string form's outer object; absent when it cannot be read.
  static std::optional<StringDictionary> DeserializeStringDictionary(const std::string& json);
  // Each entry's text read as a record; an entry that fails is logged and
  // left out; the text null gives an absent record.
  static WrapperDictionary ConvertToWrapperDictionary(const StringDictionary& old, int* failures = nullptr);
  // The record form; failures throw.
  static WrapperDictionary DeserializeWrapperDictionary(const std::string& json);

  // Each handler's record (data null unless the handler is dirty).
  static std::string SerializeStringDictionary(const HandlerDictionary& handlers);
  static std::string SerializeWrapperDictionary(const HandlerDictionary& handlers);

  // One record as its JSON text, and back (throws on anything but an object
  // with an optional string or null "data" and an optional integer
  // "version").
  static std::string RecordToJson(const SaveDataWrapper& record);
  static SaveDataWrapper RecordFromJson(const std::string& json);
};

}  // namespace ZK::SaveSystem
