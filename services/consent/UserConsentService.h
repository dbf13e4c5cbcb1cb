#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventAction.h"
#include "core/lifecycle/IMarmoService.h"
#include "core/lifecycle/ServiceCreator.h"
#include "core/save/ISaveDataHandler.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"

namespace ZK::UserConsent {

enum class ConsentStatus : std::int32_t { Undefined = -1, Denied = 0, Accepted = 1 };
ENGINE_ENUM_NAMES(ConsentStatus, Undefined, Denied, Accepted)

// The texts shown for each consent (keys of the localisation by default).
class UserConsentSettings : public engine::Asset {
 public:
  std::string GdprText = "GdprText";
  std::string AgeRestrictedText = "AgeRestrictedText";

  template <class V>
  void Fields(V& v) {
    v("GdprText", GdprText);
    v("AgeRestrictedText", AgeRestrictedText);
  }
};

// The saved answers, written as one JSON object of their integers
// ({"GdprAccepted":1,"AgeRestrictedAccepted":1}).
struct UserConsentData {
  ConsentStatus GdprAccepted = ConsentStatus::Undefined;
  ConsentStatus AgeRestrictedAccepted = ConsentStatus::Undefined;

  std::string ToJson() const;
  // Absent, with `error` saying what is wrong, for a text that is not these
  // answers (an unknown member, a status that is no -1, 0 or 1).
  static std::optional<UserConsentData> FromJson(const std::string& text, SaveSystem::SaveReadError& error);
};

// The user's answers to the GDPR and age-restriction questions, kept in the
// save under "UserConsent" (version 1, JSON; written with every save), and
// the event that tells listeners which answer changed. Main thread only.
class UserConsentService : public IMarmoService, public SaveSystem::ISaveDataHandler {
 public:
  using ConsentTypes = flipride::ConsentTypes;
  static constexpr const char* LOG_CATEGORY = "UserConsent";
  static constexpr const char* SAVE_KEY = "UserConsent";

  // Without settings, logs "Settings are null!" and keeps none.
  explicit UserConsentService(UserConsentSettings* settings);

  EventActionOf<ConsentTypes> ConsentChanged;

  // Registers with the running core's save manager.
  void Initialize() override;
  void Disable() override { userConsentData.reset(); }
  // The data exists.
  bool IsInitialized() const override { return userConsentData.has_value(); }

  ConsentStatus GdprAccepted() const;
  ConsentStatus AgeRestrictedAccepted() const;
  // Undefined without data; another type is an ArgumentOutOfRangeException
  // naming "consentType".
  ConsentStatus GetConsentStatus(ConsentTypes type) const;
  // Without data a NotInitializedException "UserConsent"; raises
  // ConsentChanged only when the stored value changed.
  void SetConsentStatus(ConsentTypes type, ConsentStatus status);
  std::string GetConsentText(ConsentTypes type) const;
  // The types still Undefined, in declared order; needs data.
  const std::vector<ConsentTypes>& GetUnsetConsent() const;

  std::string SaveDataKey() const override { return SAVE_KEY; }
  std::int32_t SaveDataVersion() const override { return 1; }
  bool IsDirtySaveData() const override { return true; }
  void SetIsDirtySaveData(bool) override {}
  void CreateNewSaveData() override;
  std::optional<std::string> GetSaveData() override;
  // Raises ConsentChanged for GDPR, then AgeRestricted, whatever was read.
  void LoadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) override;
  void ReloadSaveDataWrapper(const std::optional<SaveSystem::SaveDataWrapper>& loaded) override;
  std::optional<SaveSystem::SaveReadError> LastLoadError() const override { return lastLoadError_; }

  static const std::vector<ConsentTypes>& AllConsentTypes();

 private:
  std::optional<SaveSystem::SaveReadError> lastLoadError_;
  void RefreshUnsetConsents();
  ConsentStatus& Field(ConsentTypes type);

  std::optional<UserConsentData> userConsentData;
  std::vector<ConsentTypes> unsetConsents;
  engine::Ref<UserConsentSettings> settings;
};

// Makes the consent service with its settings.
class UserConsentServiceCreator : public ServiceCreator {
 public:
  engine::Ref<UserConsentSettings> settings;

  template <class V>
  void Fields(V& v) {
    ServiceCreator::Fields(v);
    v("settings", settings);
  }

  std::shared_ptr<IMarmoService> CreateService() override;
};

}  // namespace ZK::UserConsent
