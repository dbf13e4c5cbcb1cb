#include "services/consent/UserConsentService.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/lifecycle/BaseMarmoService.h"
#include "core/lifecycle/FrameworkExceptions.h"
#include "core/log/DevLog.h"
#include "core/util/ArgumentException.h"

namespace ZK::UserConsent {

namespace {

ConsentStatus StatusOf(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) return ConsentStatus::Undefined;
  if (!it->is_number_integer()) throw std::invalid_argument(std::string(name) + " is not a whole number");
  const auto value = it->get<std::int64_t>();
  if (value < -1 || value > 1) throw std::invalid_argument(std::string(name) + " is " + std::to_string(value));
  return static_cast<ConsentStatus>(value);
}

[[noreturn]] void ThrowConsentType(flipride::ConsentTypes type) {
  throw ArgumentOutOfRangeException("consentType", std::to_string(static_cast<std::int32_t>(type)),
                                    "Specified argument was out of the range of valid values.");
}

}  // namespace

std::string UserConsentData::ToJson() const {
  nlohmann::ordered_json object;
  object["GdprAccepted"] = static_cast<std::int32_t>(GdprAccepted);
  object["AgeRestrictedAccepted"] = static_cast<std::int32_t>(AgeRestrictedAccepted);
  return object.dump();
}

UserConsentData UserConsentData::FromJson(const std::string& text) {
  const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
  if (object.is_discarded() || !object.is_object()) throw std::invalid_argument("not a JSON object");
  return UserConsentData{StatusOf(object, "GdprAccepted"), StatusOf(object, "AgeRestrictedAccepted")};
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
  if (!userConsentData) return ConsentStatus::Undefined;
  switch (type) {
    case ConsentTypes::AgeRestricted:
      return userConsentData->AgeRestrictedAccepted;
    case ConsentTypes::GDPR:
      return userConsentData->GdprAccepted;
  }
  ThrowConsentType(type);
}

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
  if (!userConsentData) return std::nullopt;
  return userConsentData->ToJson();
}

void UserConsentService::LoadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) {
  lastLoadError_.reset();
  if (!loaded || loaded->HasNoData()) {
    CreateNewSaveData();
    return;
  }
  try {
    userConsentData = UserConsentData::FromJson(*loaded->data);
  } catch (const std::exception& e) {
    // The answers are asked again (the boot copies the advertising SDK's);
    // the unreadable text is named so the fault can be found.
    DevLog::LogError(LOG_CATEGORY, "Could not read the stored consent \"" + *loaded->data + "\": " + e.what());
    lastLoadError_ = SaveSystem::SaveReadError{SaveSystem::SaveLayer::XML, "the stored consent is not its JSON text"};
    CreateNewSaveData();
    return;
  }
  RefreshUnsetConsents();
  for (ConsentTypes type : AllConsentTypes()) ConsentChanged.Raise(type);
}

void UserConsentService::ReloadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) {
  LoadSaveDataWrapper(loaded);
}

std::shared_ptr<IMarmoService> UserConsentServiceCreator::CreateService() {
  return std::make_shared<UserConsentService>(settings.Get());
}

}  // namespace ZK::UserConsent
