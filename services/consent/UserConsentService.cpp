/*
 * Holds the player's GDPR and age-restriction answers, converts them to and from a JSON record and
 * raises ConsentChanged when one is set to a new value or a record is loaded. The data exists only
 * after CreateNewSaveData or a load; before that the status getters answer Undefined, while
 * SetConsentStatus and GetUnsetConsent throw. unsetConsents is derived from the answers, so the
 * paths that change them call RefreshUnsetConsents before listeners hear of it.
 */
#include "services/consent/UserConsentService.h"

#include <nlohmann/json.hpp>

#include "core/lifecycle/BaseMarmoService.h"
#include "core/lifecycle/FrameworkExceptions.h"
#include "core/log/DevLog.h"
#include "core/save/JsonRecord.h"
#include "core/util/ArgumentException.h"

namespace ZK::UserConsent {

namespace {

// Absent when the member holds no status; a missing member is Undefined.
std::optional<ConsentStatus> StatusOf(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) return ConsentStatus::Undefined;
  // A number such as 1.0, a string or a boolean is refused rather than converted; of the integers,
  // 1 is taken and 2 is not.
  if (!it->is_number_integer()) return std::nullopt;
  const auto value = it->get<std::int64_t>();
  if (value < -1 || value > 1) return std::nullopt;
  return static_cast<ConsentStatus>(value);
}

[[noreturn]] void ThrowConsentType(flipride::ConsentTypes type) {
  throw ArgumentOutOfRangeException("consentType", std::to_string(static_cast<std::int32_t>(type)),
                                    "Specified argument was out of the range of valid values.");
}

}  // namespace

std::string UserConsentData::ToJson() const {
  // The ordered object keeps the members in the order they are set, so GdprAccepted is written
  // first.
  nlohmann::ordered_json object;
  object["GdprAccepted"] = static_cast<std::int32_t>(GdprAccepted);
  object["AgeRestrictedAccepted"] = static_cast<std::int32_t>(AgeRestrictedAccepted);
  return object.dump();
}

std::optional<UserConsentData> UserConsentData::FromJson(const std::string& text, SaveSystem::SaveReadError& error) {
  const auto object = SaveSystem::JsonRecord::Read(text, {"GdprAccepted", "AgeRestrictedAccepted"}, error);
  if (!object) return std::nullopt;
  const auto gdpr = StatusOf(*object, "GdprAccepted");
  const auto age = StatusOf(*object, "AgeRestrictedAccepted");
  // One bad member rejects the whole record. When both are bad the error names GdprAccepted:
  // values 5 and 7 give that name, 1 and 7 give AgeRestrictedAccepted.
  if (!gdpr || !age) {
    error = SaveSystem::SaveReadError{
        SaveSystem::SaveLayer::JSON,
        std::string(gdpr ? "AgeRestrictedAccepted" : "GdprAccepted") + " is not a status (-1, 0 or 1)"};
    return std::nullopt;
  }
  return UserConsentData{*gdpr, *age};
}

UserConsentService::UserConsentService(UserConsentSettings* consentSettings) : settings(consentSettings) {
  if (!consentSettings) DevLog::LogError(LOG_CATEGORY, "Settings are null!");
}

void UserConsentService::Initialize() { detail::RegisterWithRunningCore(*this, nullptr); }

ConsentStatus UserConsentService::GdprAccepted() const {
  return userConsentData ? userConsentData->GdprAccepted : ConsentStatus::Undefined;
}

ConsentStatus UserConsentService::AgeRestrictedAccepted() const {
  return userConsentData ? userConsentData->AgeRestrictedAccepted : ConsentStatus::Undefined;
}

ConsentStatus UserConsentService::GetConsentStatus(ConsentTypes type) const {
  // Tested before the type, so even an unknown type gives Undefined while there is no data.
  if (!userConsentData) return ConsentStatus::Undefined;
  switch (type) {
    case ConsentTypes::AgeRestricted:
      return userConsentData->AgeRestrictedAccepted;
    case ConsentTypes::GDPR:
      return userConsentData->GdprAccepted;
  }
  ThrowConsentType(type);
}

// Callers must have checked userConsentData; the reference points into it and must not be kept
// once the data is replaced.
ConsentStatus& UserConsentService::Field(ConsentTypes type) {
  switch (type) {
    case ConsentTypes::AgeRestricted:
      return userConsentData->AgeRestrictedAccepted;
    case ConsentTypes::GDPR:
      return userConsentData->GdprAccepted;
  }
  ThrowConsentType(type);
}

void UserConsentService::SetConsentStatus(ConsentTypes type, ConsentStatus status) {
  if (!userConsentData) throw NotInitializedException(SAVE_KEY);
  ConsentStatus& field = Field(type);
  const bool changed = field != status;
  field = status;
  // The list is rebuilt before the event, so a listener sees it current: with both answers
  // Undefined, accepting GDPR leaves AgeRestricted alone in it.
  RefreshUnsetConsents();
  if (changed) ConsentChanged.Raise(type);
}

std::string UserConsentService::GetConsentText(ConsentTypes type) const {
  const UserConsentSettings* s = settings.Get();
  switch (type) {
    case ConsentTypes::GDPR:
      return s ? s->GdprText : std::string();
    case ConsentTypes::AgeRestricted:
      return s ? s->AgeRestrictedText : std::string();
  }
  ThrowConsentType(type);
}

// The caller gets the live list, which every successful SetConsentStatus clears and refills; copy
// it before setting answers in a loop over it.
const std::vector<flipride::ConsentTypes>& UserConsentService::GetUnsetConsent() const {
  if (!userConsentData) throw NotInitializedException(SAVE_KEY);
  return unsetConsents;
}

const std::vector<flipride::ConsentTypes>& UserConsentService::AllConsentTypes() {
  static const std::vector<ConsentTypes> all{ConsentTypes::GDPR, ConsentTypes::AgeRestricted};
  return all;
}

void UserConsentService::RefreshUnsetConsents() {
  unsetConsents.clear();
  for (ConsentTypes type : AllConsentTypes()) {
    if (GetConsentStatus(type) == ConsentStatus::Undefined) unsetConsents.push_back(type);
  }
}

void UserConsentService::CreateNewSaveData() {
  userConsentData.emplace();
  RefreshUnsetConsents();
}

std::optional<std::string> UserConsentService::GetSaveData() {
  // Until a load or a new record has filled the data there is nothing to write.
  if (!userConsentData) return std::nullopt;
  return userConsentData->ToJson();
}

void UserConsentService::LoadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) {
  // Cleared first, so an error from an earlier load does not outlive a good one.
  lastLoadError_.reset();
  if (!loaded || loaded->HasNoData()) {
    CreateNewSaveData();
    return;
  }
  SaveSystem::SaveReadError error;
  userConsentData = UserConsentData::FromJson(*loaded->data, error);
  if (!userConsentData) {
    // The answers are asked again (the boot copies the advertising SDK's).
    DevLog::LogError(LOG_CATEGORY, "The record '{0}' cannot be read ({1}); the answers are asked again", SAVE_KEY,
                     error.Text());
    lastLoadError_ = error;
    // The failed FromJson left userConsentData empty; a new record fills it, so later calls do not
    // throw for want of data. No ConsentChanged is raised on this path.
    CreateNewSaveData();
    return;
  }
  RefreshUnsetConsents();
  // A load announces both types, changed or not, since the earlier answers are not compared.
  for (ConsentTypes type : AllConsentTypes()) ConsentChanged.Raise(type);
}

void UserConsentService::ReloadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) {
  LoadSaveDataWrapper(loaded);
}

std::shared_ptr<IMarmoService> UserConsentServiceCreator::CreateService() {
  return std::make_shared<UserConsentService>(settings.Get());
}

}  // namespace ZK::UserConsent
