/*
 * Keeps the analytics record in an optional that is empty until a load or a creation fills it, and
 * converts it to and from its stored text. A load always leaves a record in place: the stored one
 * if it reads, otherwise a new one. It also drives the service, starting tracking that was waiting
 * for data and checking for a new session.
 */
#include "services/analytics/framework/StandardProperties.h"

#include "core/log/DevLog.h"
#include "core/save/JSONUtility.h"
#include "core/save/SavedValueCheck.h"
#include "core/save/SerializationUtility.h"
#include "services/analytics/framework/AnalyticsService.h"

namespace ZK::Analytics {

void StandardProperties::SetStartAppVersion(const std::string& version) {
  if (version.empty()) {
    DevLog::LogError(AnalyticsService::LOG_CATEGORY, "No app version was given.");
    return;
  }
  service.SetProperty("startVersion", version, Platform::None);
}

void StandardProperties::SetSegment(const std::string& segment) {
  if (segment.empty()) {
    DevLog::LogError(AnalyticsService::LOG_CATEGORY, "No segment was given.");
    return;
  }
  service.SetProperty("segment", segment, Platform::None);
}

void StandardProperties::SetRVCount(std::uint32_t count) {
  // Widened to a signed 64-bit integer because AnalyticsValue has no unsigned alternative; every
  // 32-bit count fits.
  service.SetProperty("rvCount", static_cast<std::int64_t>(count), Platform::None);
}

void StandardProperties::UpdateLastSeen() {
  if (data) data->LastSeen = AnalyticsService::Now();
}

// The flag and the record must be complete before StartTracking runs, since it returns early
// without data and sends the first-version event only when the flag is set. LastSeen equal to now
// keeps the session check from raising the count above 1.
void StandardProperties::CreateNewSaveData() {
  isFirstSession_ = true;
  const DateTime now = AnalyticsService::Now();
  data.emplace();
  data->SessionStart = now;
  data->FirstSeen = now;
  data->LastSeen = now;
  data->SecondsPlayed = 0.0;
  data->NextLoggedMinute = 0;
  data->RvCount = 0;
  data->SessionCount = 1;
  if (service.IsTracking()) service.StartTracking();
}

std::optional<std::string> StandardProperties::GetSaveData() {
  if (!data) return std::nullopt;
  // Stamped just before writing, so that the next session check measures its gap from this save.
  UpdateLastSeen();
  return Serialization::SerializationUtility::SerializeToBase64(*data, false, nullptr);
}

std::optional<PropertiesSaveData> StandardProperties::Read(const SaveSystem::SaveDataWrapper& loaded) const {
  PropertiesSaveData read;
  if (loaded.version < SAVE_VERSION) {
    try {
      // Failure can show as a false result or as an exception; both end in nullopt. The caller
      // checks HasNoData first, as the data is dereferenced unconditionally here.
      if (Serialization::JSONUtility::ToObject(*loaded.data, read)) return read;
    } catch (const std::exception& e) {
      DevLog::LogError(AnalyticsService::LOG_CATEGORY,
                       std::string("Could not read the stored properties (JSON): ") + e.what());
    }
    return std::nullopt;
  }
  // A version above SAVE_VERSION is not attempted; it is logged and treated as unreadable.
  if (loaded.version == SAVE_VERSION &&
      Serialization::SerializationUtility::TryDeserializeFromBase64(*loaded.data, read, false, nullptr))
    return read;
  DevLog::LogError(AnalyticsService::LOG_CATEGORY,
                   "Could not read the stored properties of version " + std::to_string(loaded.version));
  return std::nullopt;
}

void StandardProperties::LoadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) {
  lastLoadError_.reset();
  std::optional<PropertiesSaveData> read;
  // Having no stored data is not an error: new properties are created and LastLoadError stays
  // empty.
  if (loaded && !loaded->HasNoData()) {
    read = Read(*loaded);
    if (!read)
      lastLoadError_ = SaveSystem::SaveReadError{SaveSystem::SaveLayer::XML, "the stored properties do not read"};
  }
  if (!read) {
    CreateNewSaveData();
    return;
  }
  // Taken before the assignment below, so that loading over existing data does not start tracking
  // a second time.
  const bool hadData = data.has_value();
  data = std::move(read);
  // Must come before the total is used, because PlayTimeTracker casts it to an integer and that is
  // undefined for NaN or values out of range. At the 1e9 limit the minutes are 16,666,666, which
  // fits 32 bits.
  SaveSystem::SavedValueCheck::ClampFinite(SAVE_KEY, "SecondsPlayed", data->SecondsPlayed, 0.0, MAX_SECONDS_PLAYED,
                                           0.0);
  if (!hadData && service.IsTracking()) service.StartTracking();
  service.CheckForNewSession();
}

void StandardProperties::ReloadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) {
  // A reload that finds nothing readable therefore replaces the current record with a new one.
  LoadSaveDataWrapper(loaded);
}

}  // namespace ZK::Analytics
