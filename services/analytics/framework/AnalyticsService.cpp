/*
 * Passes events and properties on to the handler while tracking is on, and ties that tracking to
 * the save and to GDPR consent. Initialize subscribes to consent changes and registers the
 * properties for saving. StartTracking needs loaded properties to finish; called too early, it
 * only sets the flag, and the properties call it again once they hold data. Consent changes are
 * then pushed to the platforms as tracking states.
 */
#include "services/analytics/framework/AnalyticsService.h"

#include "core/lifecycle/BaseMarmoService.h"
#include "core/lifecycle/Core.h"
#include "core/util/ArgumentException.h"
#include "engine/platform/Application.h"

namespace ZK::Analytics {

namespace {
constexpr double kNewSessionSeconds = 3 * 60;

// Called from the initializer list, so a null is rejected before the play-time tracker's
// construction dereferences the settings.
const AnalyticsSettings* Required(const AnalyticsSettings* settings) {
  if (!settings) throw ArgumentNullException("settings");
  return settings;
}
}  // namespace

EventParameters StandardEvents::CreatePlacementEventData(const std::string& placementId) {
  return EventParameters{{"placement", placementId}};
}

void StandardEvents::SendFirstVersion() {
  const EventParameters parameters{{"version", engine::Application::version()}};
  service.SendEvent("startVersion", &parameters, Platform::PlayerAnalytics);
}

// Members initialise in declaration order: settings, handler, properties, then the tracker, which
// binds references to the other three. Reordering the declarations would bind it to objects that
// do not exist yet.
AnalyticsService::AnalyticsService(const AnalyticsSettings* analyticsSettings,
                                   std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms)
    : settings(Required(analyticsSettings)),
      handler(std::make_unique<AnalyticsHandler>(settings, std::move(platforms))),
      playTimeTracker(std::make_unique<PlayTimeTracker>(*handler, properties, *settings)) {}

// ownSettings is declared before settings, so the pointer taken from it is already valid.
AnalyticsService::AnalyticsService(std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms)
    : ownSettings(std::make_unique<AnalyticsSettings>()),
      settings(ownSettings.get()),
      handler(std::make_unique<AnalyticsHandler>(settings, std::move(platforms))),
      playTimeTracker(std::make_unique<PlayTimeTracker>(*handler, properties, *settings)) {}

AnalyticsService::~AnalyticsService() {
  // The save manager outlives the service's objects.
  if (Core* core = Core::Instance()) core->save.UnregisterSaveGameHandler(properties);
}

DateTime AnalyticsService::Now() {
  const Core* core = Core::Instance();
  return core ? core->CurrentTimeUtc() : DateTime::UtcNow();
}

// The tracker keeps a reference to its handler, so it must be rebuilt along with it; its
// frame-rate counter starts afresh. The replacement must not be null, as it is dereferenced at
// once, and blockedPlatforms set on the old handler is not carried over.
void AnalyticsService::SetHandler(std::unique_ptr<AnalyticsHandler> replacement) {
  handler = std::move(replacement);
  playTimeTracker = std::make_unique<PlayTimeTracker>(*handler, properties, *settings);
}

void AnalyticsService::Initialize() {
  userConsentService = Core::GetService<UserConsent::UserConsentService>();
  if (userConsentService)
    userConsentService->ConsentChanged.AddListener(
        Callback<flipride::ConsentTypes>{this, &AnalyticsService::OnConsentChanged});
  detail::RegisterWithRunningCore(properties, nullptr);
}

// Removes the same object and method pair that Initialize added, before the pointer is cleared.
// Unloading also makes IsInitialized false, and later play time is ignored until properties are
// loaded again.
void AnalyticsService::Disable() {
  if (userConsentService)
    userConsentService->ConsentChanged.RemoveListener(
        Callback<flipride::ConsentTypes>{this, &AnalyticsService::OnConsentChanged});
  userConsentService = nullptr;
  properties.Unload();
  isTracking = false;
}

// A missing consent service counts as not accepted, so the platforms are then told not to track.
bool AnalyticsService::GdprAccepted() const {
  return userConsentService && userConsentService->GdprAccepted() == UserConsent::ConsentStatus::Accepted;
}

void AnalyticsService::ApplyConsentToPlatforms() { handler->SetTrackingStates(GdprAccepted(), AllPlatforms); }

void AnalyticsService::StartTracking() {
  // Set before the load check so that an early request is remembered; the properties test it
  // through IsTracking when their data arrives.
  isTracking = true;
  if (!properties.IsLoaded()) return;
  CheckForNewSession();
  // Platforms are initialised before they receive their tracking state, and both happen before the
  // first event is sent.
  handler->InitializePlatforms();
  ApplyConsentToPlatforms();
  if (StandardProperties::IsFirstSession()) standardEvents.SendFirstVersion();
}

void AnalyticsService::StopTracking() {
  if (!properties.IsLoaded()) return;
  isTracking = false;
  ApplyConsentToPlatforms();
}

void AnalyticsService::OnSaveLoaded() {
  if (isTracking) StartTracking();
}

void AnalyticsService::OnConsentChanged(flipride::ConsentTypes type) {
  if (type == flipride::ConsentTypes::GDPR) ApplyConsentToPlatforms();
}

bool AnalyticsService::CheckForNewSession() {
  if (!properties.IsLoaded()) return false;
  PropertiesSaveData& data = properties.Data();
  const DateTime now = Now();
  // With LastSeen at 12:00:00, 12:02:59 gives 179 seconds and continues the session, while
  // 12:03:00 gives 180 and starts a new one.
  if (now == data.LastSeen || (now - data.LastSeen).TotalSeconds() < kNewSessionSeconds) return false;
  data.SessionStart = now;
  ++data.SessionCount;
  return true;
}

void AnalyticsService::SendEvent(const std::string& name, const EventParameters* parameters, Platform targets) {
  if (isTracking) handler->SendEvent(name, parameters, targets);
}

void AnalyticsService::SetProperty(const std::string& name, const AnalyticsValue& value, Platform targets) {
  if (isTracking) handler->SetProperty(name, value, targets);
}

void AnalyticsService::UpdatePlayTime(double seconds) {
  // Only loaded data is required, so seconds add up in the save even while tracking is off.
  if (properties.IsLoaded()) playTimeTracker->Update(seconds);
}

}  // namespace ZK::Analytics
