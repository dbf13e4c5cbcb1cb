#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/lifecycle/IRestartable.h"
#include "core/remote/BaseRemoteSettingsController.h"
#include "core/remote/BaseRemoteSettingsOptions.h"
#include "core/remote/RemoteSettingsCore.h"
#include "engine/object/Ref.h"
#include "services/remote/AnalyticsRemoteSettings.h"

namespace flipride {

class LocalProductAnalytics;

// The remote-settings options of the product-analytics source, with the
// holder of the versioned values.
class AnalyticsRemoteSettingsOptions : public ZK::RemoteSettings::BaseRemoteSettingsOptions {
 public:
  engine::Ref<AnalyticsRemoteSettings> remoteSettings;

  template <class V>
  void Fields(V& v) {
    BaseRemoteSettingsOptions::Fields(v);
    v("remoteSettings", remoteSettings);
  }

  // The base's start-up, then the holder becomes the shared instance.
  void Initialize();
};

// The remote settings as the product-analytics service delivers them: its
// configuration content, one JSON object of text values, read whenever the
// service announces updated configurations. A failed or empty update keeps
// the values held. Main thread only.
class AnalyticsRemoteSettingsController : public ZK::RemoteSettings::BaseRemoteSettingsController {
 public:
  AnalyticsRemoteSettingsController(AnalyticsRemoteSettingsOptions* options, LocalProductAnalytics& product);
  ~AnalyticsRemoteSettingsController() override;

  bool HasData() const override { return data.has_value(); }
  bool IsInitialized() const override { return true; }
  bool TryGetString(const std::string& key, std::string& text) const override;
  std::vector<std::string> GetKeys() const override;

  // The update: not ready is a failure (Invalid), content without keys one
  // too (Error); content that does not parse is only warned about.
  void TakeConfig(bool ready, const std::string& content);

  static std::map<std::string, std::string> ParseConfigsAndroid(const std::string& text);
  // The line format of the other mobile platform (key = value lines).
  static std::optional<std::map<std::string, std::string>> ParseConfigsIOS(const std::string& text);

 protected:
  void OnInitialize() override;
  void OnRestart() override;
  void OnDisable() override;
  engine::Task<void> OnRequestRemoteSettings(engine::CancellationToken token) override;

 private:
  void OnRemoteConfigsUpdated();
  void ListenToProduct();
  void StopListeningToProduct();

  LocalProductAnalytics& product_;
  std::optional<std::map<std::string, std::string>> data;
  bool subscribed_ = false;
};

// The core's remote-settings service over the product-analytics source,
// service key "GA_RemoteData".
class AnalyticsRemoteSettingsService : public ZK::RemoteSettings::RemoteSettingsCore<AnalyticsRemoteSettingsController>,
                                       public ZK::IRestartable {
 public:
  engine::Ref<AnalyticsRemoteSettingsOptions> settingsOptions;

  template <class V>
  void Fields(V& v) {
    RemoteSettingsCore<AnalyticsRemoteSettingsController>::Fields(v);
    v("settingsOptions", settingsOptions);
  }

  std::string ServiceKey() const override { return "GA_RemoteData"; }
  AnalyticsRemoteSettingsController* Controller() const { return RemoteSettings(); }

  void Initialize() override;
  void Disable() override;
  void Restart() override;
};

// Reading versioned values with the messages of their readers (category
// "GARemoteData").
class VersionedRemoteDataExtensions {
 public:
  static constexpr const char* LOG_FORMAT = "{0} @ V{1}: {2}";

  template <class F>
  static void TryGetRemoteData(const std::string& name, std::int32_t version, F&& handler) {
    const AnalyticsRemoteData* settings = AnalyticsRemoteSettings::Settings();
    const std::optional<VersionedRemoteData> entry =
        settings ? settings->TryGetData(name, version) : std::optional<VersionedRemoteData>();
    if (entry) {
      handler(*entry);
    } else {
      Log(name, version, "Nothing found.", false);
    }
  }
  static void LogMessage(const VersionedRemoteData& entry, const std::string& message);
  static void LogWarningMessage(const VersionedRemoteData& entry, const std::string& message);
  static void LogWarningNotSupported(const VersionedRemoteData& entry);
  static void LogVersionNotSupported(const VersionedRemoteData& entry);

 private:
  static void Log(const std::string& name, std::int32_t version, const std::string& message, bool warning);
};

}  // namespace flipride
