#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ZK::SaveSystem {

class ISaveDataHandler;

// One handler's entry in the save store: its saved text and the version of
// the form it was written in.
struct SaveDataWrapper {
  static constexpr const char* XmlName = "SaveDataWrapper";

  // Absent when the handler had nothing to give.
  std::optional<std::string> data;
  std::int32_t version = 0;

  SaveDataWrapper() = default;
  SaveDataWrapper(std::optional<std::string> savedData, std::int32_t savedVersion)
      : data(std::move(savedData)), version(savedVersion) {}
  // The handler's current version and GetSaveData(); resetDirty clears its
  // dirty flag afterwards.
  SaveDataWrapper(ISaveDataHandler& handler, bool resetDirty);

  // No data, or data that is empty or white space only.
  bool HasNoData() const;

  template <class V>
  void Fields(V& v) {
    v("data", data);
    v("version", version);
  }
};

// True for an empty text or one of white space only.
bool IsBlankText(const std::string& text);

}  // namespace ZK::SaveSystem
