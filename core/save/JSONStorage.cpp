/*
 * Reads and writes the two JSON forms of a save, with RecordObject and RecordFrom as the shared
 * conversion of one record. An old string-form save goes through DeserializeStringDictionary and
 * then ConvertToWrapperDictionary, because each entry holds JSON text that needs a second parse.
 * Those two steps run under SafeJSONExecute, which turns exceptions into log lines, while the
 * record-form and single-record functions let them reach the caller.
 */
#include "core/save/JSONStorage.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/log/DevLog.h"

namespace ZK::SaveSystem {

namespace {

using Json = nlohmann::ordered_json;

Json RecordObject(const SaveDataWrapper& record) {
  Json object = Json::object();
  object["data"] = record.data ? Json(*record.data) : Json(nullptr);
  object["version"] = record.version;
  return object;
}

// Members other than "data" and "version" are ignored, and a missing one leaves the
// SaveDataWrapper's initial value in place. A null "data" is treated like a missing one.
SaveDataWrapper RecordFrom(const Json& j) {
  if (!j.is_object()) throw std::runtime_error("a save record is a JSON object, not " + std::string(j.type_name()));
  SaveDataWrapper record;
  if (auto data = j.find("data"); data != j.end()) {
    if (data->is_string()) {
      record.data = data->get<std::string>();
    } else if (!data->is_null()) {
      throw std::runtime_error("\"data\" of a save record is a string or null, not " + std::string(data->type_name()));
    }
  }
  if (auto version = j.find("version"); version != j.end()) {
    if (!version->is_number_integer()) {
      throw std::runtime_error("\"version\" of a save record is an integer, not " + std::string(version->type_name()));
    }
    const auto v = version->get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
      throw std::runtime_error("\"version\" of a save record is out of range: " + std::to_string(v));
    }
    record.version = static_cast<std::int32_t>(v);
  }
  return record;
}

// The version is recorded even when the handler gives no data. The two calls are arguments of one
// constructor call, so their order is unspecified and neither may depend on the other.
SaveDataWrapper RecordOf(ISaveDataHandler& handler) {
  return SaveDataWrapper(handler.GetSaveData(), handler.SaveDataVersion());
}

}  // namespace

// The parse_error clause has to stand first, since that type also derives from std::exception.
// Other JSON errors, such as a wrong type, reach the second clause. Whatever the action changed
// before it threw stays changed.
bool JSONStorage::SafeJSONExecute(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const Json::parse_error& e) {
    DevLog::LogError(LOG_CATEGORY, std::string("JSON reader exception:\n") + e.what());
  } catch (const std::exception& e) {
    DevLog::LogError(LOG_CATEGORY, std::string("Exception:\n") + e.what());
  }
  return false;
}

std::optional<JSONStorage::StringDictionary> JSONStorage::DeserializeStringDictionary(const std::string& json) {
  std::optional<StringDictionary> result;
  SafeJSONExecute([&] {
    const Json doc = Json::parse(json);
    if (!doc.is_object())
      throw std::runtime_error("the old save is a JSON object, not " + std::string(doc.type_name()));
    StringDictionary entries;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      if (it.value().is_string()) {
        entries.emplace_back(it.key(), it.value().get<std::string>());
      } else if (it.value().is_null()) {
        entries.emplace_back(it.key(), std::nullopt);
      } else {
        throw std::runtime_error("the member \"" + it.key() + "\" of the old save is not a string");
      }
    }
    // Assigned after the whole loop, so one member of the wrong type makes the result absent
    // instead of returning part of the save.
    result = std::move(entries);
  });
  return result;
}

// Each entry has its own guard, so a bad one doesn't stop the rest: of three entries with one
// malformed, two records come back and failures is 1. A null entry counts as a failure, unlike an
// entry whose text is "null".
JSONStorage::WrapperDictionary JSONStorage::ConvertToWrapperDictionary(const StringDictionary& old, int* failures) {
  WrapperDictionary records;
  int failed = 0;
  for (const auto& entry : old) {
    // Named references: clang before 16 cannot capture structured bindings.
    const auto& key = entry.first;
    const auto& text = entry.second;
    const bool ok = SafeJSONExecute([&] {
      if (!text) throw std::runtime_error("the record of \"" + key + "\" is missing (null)");
      const Json j = Json::parse(*text);
      if (j.is_null()) {
        records.emplace_back(key, std::nullopt);
        return;
      }
      // RecordFrom runs before emplace_back is entered, so a record that throws adds nothing to
      // the list.
      records.emplace_back(key, RecordFrom(j));
    });
    if (!ok) ++failed;
  }
  if (failures) *failures = failed;
  return records;
}

JSONStorage::WrapperDictionary JSONStorage::DeserializeWrapperDictionary(const std::string& json) {
  const Json doc = Json::parse(json);
  if (!doc.is_object()) throw std::runtime_error("the old save is a JSON object, not " + std::string(doc.type_name()));
  WrapperDictionary records;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.value().is_null()) {
      records.emplace_back(it.key(), std::nullopt);
    } else {
      records.emplace_back(it.key(), RecordFrom(it.value()));
    }
  }
  return records;
}

// The record is dumped to text and stored as a string, so its quotes are escaped in the outer
// text: {"a":"{\"data\":null,\"version\":1}"}. Null handlers are skipped, and a repeated key keeps
// the last record.
std::string JSONStorage::SerializeStringDictionary(const HandlerDictionary& handlers) {
  Json doc = Json::object();
  for (const auto& [key, handler] : handlers) {
    if (handler) doc[key] = RecordObject(RecordOf(*handler)).dump();
  }
  return doc.dump();
}

std::string JSONStorage::SerializeWrapperDictionary(const HandlerDictionary& handlers) {
  Json doc = Json::object();
  for (const auto& [key, handler] : handlers) {
    if (handler) doc[key] = RecordObject(RecordOf(*handler));
  }
  return doc.dump();
}

// dump uses its strict default here, so data that is not valid UTF-8 throws.
std::string JSONStorage::RecordToJson(const SaveDataWrapper& record) { return RecordObject(record).dump(); }

SaveDataWrapper JSONStorage::RecordFromJson(const std::string& json) { return RecordFrom(Json::parse(json)); }

}  // namespace ZK::SaveSystem
