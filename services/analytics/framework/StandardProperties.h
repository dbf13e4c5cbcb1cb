#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/save/ISaveDataHandler.h"
#include "core/save/MarmoSaveData.h"
#include "core/time/DateTime.h"
#include "engine/asset/Fields.h"

namespace ZK::Analytics {

class AnalyticsService;

// The standard user properties kept in the save.
class PropertiesSaveData : public SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "PropertiesSaveData";

  std::int32_t SessionCount = 1;
  DateTime SessionStart;
  DateTime FirstSeen;
  DateTime LastSeen;
  double SecondsPlayed = 0.0;
  std::int32_t NextLoggedMinute = 0;
  std::uint32_t RvCount = 0;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("SessionCount", SessionCount);
    v("SessionStart", SessionStart);
    v("FirstSeen", FirstSeen);
    v("LastSeen", LastSeen);
    v("SecondsPlayed", SecondsPlayed);
    v("NextLoggedMinute", NextLoggedMinute);
    v("RvCount", RvCount);
  }
};

// The save handler of the standard properties, "AnalyticsProperties"
// version 3: Base64 of the XML, neither compressed nor encrypted; versions
// below 3 held the same record as JSON text and are read and written back as
// version 3. Always dirty, so every save writes it.
class StandardProperties : public SaveSystem::ISaveDataHandler {
 public:
  static constexpr const char* SAVE_KEY = "AnalyticsProperties";
  // The largest play time a save can hold (about 31 years).
  static constexpr double MAX_SECONDS_PLAYED = 1e9;
  static constexpr std::int32_t SAVE_VERSION = 3;

  explicit StandardProperties(AnalyticsService& owner) : service(owner) {}

  // True once new properties were created in this process.
  static bool IsFirstSession() { return isFirstSession_; }
  static void ResetFirstSessionForTests() { isFirstSession_ = false; }
  static void MarkFirstSessionForTests() { isFirstSession_ = true; }

  void SetStartAppVersion(const std::string& version);
  void SetSegment(const std::string& segment);
  void SetRVCount(std::uint32_t count);

  bool IsLoaded() const { return data.has_value(); }
  void Unload() { data.reset(); }
  void UpdateLastSeen();
  // The loaded data; only while IsLoaded().
  PropertiesSaveData& Data() { return *data; }
  const PropertiesSaveData& Data() const { return *data; }

  std::int32_t SessionCount() const { return data ? data->SessionCount : 0; }
  double SecondsPlayed() const { return data ? data->SecondsPlayed : 0.0; }
  void SetSecondsPlayed(double seconds) {
    if (data) data->SecondsPlayed = seconds;
  }
  std::int32_t NextLoggedMinute() const { return data ? data->NextLoggedMinute : 0; }
  void SetNextLoggedMinute(std::int32_t minute) {
    if (data) data->NextLoggedMinute = minute;
  }

  std::string SaveDataKey() const override { return SAVE_KEY; }
  std::int32_t SaveDataVersion() const override { return SAVE_VERSION; }
  bool IsDirtySaveData() const override { return true; }
  void SetIsDirtySaveData(bool) override {}
  void CreateNewSaveData() override;
  std::optional<std::string> GetSaveData() override;
  void LoadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) override;
  void ReloadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) override;
  std::optional<SaveSystem::SaveReadError> LastLoadError() const override { return lastLoadError_; }

 private:
  std::optional<SaveSystem::SaveReadError> lastLoadError_;
  std::optional<PropertiesSaveData> Read(const SaveSystem::SaveDataWrapper& loaded) const;

  AnalyticsService& service;
  std::optional<PropertiesSaveData> data;
  static inline bool isFirstSession_ = false;
};

}  // namespace ZK::Analytics
