#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/IMarmoService.h"
#include "core/time/DateTime.h"
#include "services/analytics/framework/AnalyticsEventHandler.h"
#include "services/analytics/framework/AnalyticsPlatform.h"
#include "services/analytics/framework/AnalyticsSettings.h"
#include "services/analytics/framework/PlayTimeTracker.h"
#include "services/analytics/framework/StandardProperties.h"
#include "services/consent/UserConsentService.h"

namespace ZK::Analytics {

class AnalyticsService;

// The framework's standard events.
class StandardEvents {
 public:
  explicit StandardEvents(AnalyticsService& owner) : service(owner) {}
  static EventParameters CreatePlacementEventData(const std::string& placementId);
  // "startVersion" {"version": the application version}, to PlayerAnalytics.
  void SendFirstVersion();

 private:
  AnalyticsService& service;
};

// The platform-neutral analytics layer: named events with parameters and
// user properties for the platforms a product plugs in, sent only while
// tracking and only to platforms with consent, and the standard properties
// (sessions, play time) kept in the save under "AnalyticsProperties".
// A session that resumes 3 minutes or more after the last save (or the last
// reported play minute) is a new one. Main thread only.
class AnalyticsService : public IMarmoService {
 public:
  static constexpr const char* LOG_CATEGORY = "Analytics";
  static constexpr const char* PROPERTIES_SAVE_KEY = StandardProperties::SAVE_KEY;

  // No settings is an ArgumentNullException naming "settings".
  AnalyticsService(const AnalyticsSettings* settings, std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms);
  // With a settings object of defaults.
  explicit AnalyticsService(std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms);
  ~AnalyticsService() override;

  // Listens to the consent service and registers the properties for saving.
  void Initialize() override;
  void Disable() override;
  bool IsInitialized() const override { return properties.IsLoaded(); }
  std::int32_t SessionCount() const { return properties.SessionCount(); }
  bool IsTracking() const { return isTracking; }

  void StartTracking();
  void StopTracking();
  void OnSaveLoaded();
  // True when a new session started.
  bool CheckForNewSession();

  void SendEvent(const std::string& name, const EventParameters* parameters, Platform targets);
  void SetProperty(const std::string& name, const AnalyticsValue& value, Platform targets);
  void SetTrackingState(bool state, Platform targets) { handler->SetTrackingStates(state, targets); }
  void SetStoppedPlatforms(Platform flags) { handler->blockedPlatforms = flags; }
  // Seconds since the last step; only while the properties are loaded.
  void UpdatePlayTime(double seconds);

  StandardEvents& GetStandardEvents() { return standardEvents; }
  StandardProperties& GetStandardProperties() { return properties; }
  AnalyticsHandler& Handler() { return *handler; }
  const AnalyticsSettings& Settings() const { return *settings; }
  // Replaces the handler (a recording one in tests); the play-time tracker
  // follows it.
  void SetHandler(std::unique_ptr<AnalyticsHandler> replacement);

  // The core's current UTC time, or the device's without a core.
  static DateTime Now();

 private:
  void OnConsentChanged(flipride::ConsentTypes type);
  bool GdprAccepted() const;
  void ApplyConsentToPlatforms();

  std::unique_ptr<AnalyticsSettings> ownSettings;
  const AnalyticsSettings* settings;
  std::unique_ptr<AnalyticsHandler> handler;
  StandardEvents standardEvents{*this};
  StandardProperties properties{*this};
  std::unique_ptr<PlayTimeTracker> playTimeTracker;
  UserConsent::UserConsentService* userConsentService = nullptr;
  bool isTracking = false;
};

}  // namespace ZK::Analytics
