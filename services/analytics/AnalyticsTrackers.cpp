/*
 * Feeds play time, slow frames and tutorial steps into TrovikAnalytics. The play-time tracker
 * waits for GDPR consent, then adds the unscaled frame time to the run state's tracker each frame
 * and reports a minute when a new one is reached. The frame-time watch runs each frame's duration
 * through two thresholds and stops itself after the higher one. Both skip a frame after the
 * application resumes, because its delta can contain the time spent away. The tutorial handler is
 * plain forwarding.
 */
#include "services/analytics/AnalyticsTrackers.h"

#include "core/lifecycle/Core.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/RunsTracker.h"
#include "services/analytics/TrovikAnalytics.h"
#include "services/analytics/framework/PlayTimeTracker.h"
#include "services/consent/UserConsentService.h"

namespace flipride {

namespace {
using ZK::UserConsent::ConsentStatus;
using ZK::UserConsent::UserConsentService;

constexpr double kWarningMs = 4000.0;
constexpr double kErrorMs = 5000.0;
}  // namespace

bool AnalyticsPlaytimeTracker::ShouldTrackMinutesPlayed(std::int32_t minute) {
  return ZK::Analytics::PlayTimeTracker::ShouldTrackMinutesPlayed(minute);
}

bool AnalyticsPlaytimeTracker::ConsentGiven() const {
  const UserConsentService* consent = ZK::Core::GetService<UserConsentService>();
  return consent && consent->GdprAccepted() == ConsentStatus::Accepted;
}

// With consent already accepted no listener is added. Otherwise counting_ stays false, and either
// the event or the polling in Update starts the counting, whichever sees the consent first.
void AnalyticsPlaytimeTracker::Initialize() {
  counting_ = false;
  if (ConsentGiven()) {
    StartCounting();
    return;
  }
  // The per-frame step waits for the answer as well as the event, so a
  // consent given before this component started is not missed.
  if (UserConsentService* consent = ZK::Core::GetService<UserConsentService>()) {
    consent->ConsentChanged.AddListener(ZK::Callback<ConsentTypes>{this, &AnalyticsPlaytimeTracker::OnConsentChanged});
    listening_ = true;
  }
}

void AnalyticsPlaytimeTracker::OnConsentChanged(ConsentTypes) {
  if (ConsentGiven()) StartCounting();
}

// Also drops the consent listener, guarded by listening_, so it can be reached from the event and
// from Update without removing the listener twice.
void AnalyticsPlaytimeTracker::StartCounting() {
  counting_ = true;
  if (!listening_) return;
  if (UserConsentService* consent = ZK::Core::GetService<UserConsentService>())
    consent->ConsentChanged.RemoveListener(
        ZK::Callback<ConsentTypes>{this, &AnalyticsPlaytimeTracker::OnConsentChanged});
  listening_ = false;
}

void AnalyticsPlaytimeTracker::OnDestroy() {
  // Called here for its unsubscribing, so that the consent service keeps no callback into a
  // destroyed component; the counting flag it raises is cleared on the next line.
  if (listening_) StartCounting();
  counting_ = false;
}

void AnalyticsPlaytimeTracker::Update() {
  if (!counting_) {
    // The step starts counting from the frame after consent arrived.
    if (ConsentGiven()) StartCounting();
    return;
  }
  if (skipNextUpdate) {
    skipNextUpdate = false;
    return;
  }
  UpdatePlayTime(engine::Time::unscaledDeltaTime());
}

void AnalyticsPlaytimeTracker::OnApplicationPause(bool paused) {
  if (!paused) skipNextUpdate = true;
}

void AnalyticsPlaytimeTracker::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) skipNextUpdate = true;
}

void AnalyticsPlaytimeTracker::UpdatePlayTime(float seconds) {
  RunState* state = runState.Get();
  RunsTracker* tracker = state ? state->AnalyticsRunsTracker() : nullptr;
  if (!tracker) return;
  tracker->AddSecondsPlayed(seconds);
  // Whole minutes, rounded down: 125.4 seconds give 2, which passes the check below as long as the
  // next minute to log is 2 or less.
  const auto minutes = static_cast<std::int32_t>(tracker->SecondsPlayedExact() / 60.0);
  if (minutes < tracker->NextLoggedMinute()) return;
  // Moved on before the reportable check, so a minute that is not reportable is tested once and
  // not again on each following frame.
  tracker->SetNextLoggedMinute(minutes + 1);
  if (ShouldTrackMinutesPlayed(minutes)) TrovikAnalytics::SendMinutesPlayedEvent(minutes);
}

void ANRAnalytics::Update() {
  if (!recording_) return;
  if (skipSample_) {
    skipSample_ = false;
    return;
  }
  // Seconds to nanoseconds: a frame of 0.016 becomes about 16,000,000, which OnFrameTime turns
  // back into 16 ms.
  OnFrameTime(static_cast<std::int64_t>(static_cast<double>(engine::Time::unscaledDeltaTime()) * 1e9));
}

void ANRAnalytics::OnApplicationPause(bool paused) {
  if (!paused) skipSample_ = true;
}

void ANRAnalytics::OnFrameTime(std::int64_t nanoseconds) {
  if (!recording_) return;
  const double milliseconds = static_cast<double>(nanoseconds) * 0.000001;
  // Tested before the warning, so a single frame of 5200 ms sends the error alone. A frame of
  // exactly 5000 ms still counts as a warning.
  if (milliseconds > kErrorMs) {
    TrovikAnalytics::SendANR("Error", milliseconds);
    // Cleared before the destruction, so a sample that still reaches this component is ignored and
    // the error goes out once.
    recording_ = false;
    engine::Object::Destroy(gameObject());
    return;
  }
  if (milliseconds > kWarningMs && !sendWarning) {
    TrovikAnalytics::SendANR("Warning", milliseconds);
    sendWarning = true;
  }
}

void TutorialAnalyticsHandler::SendTutorialsStart(const std::string& id) { TrovikAnalytics::SendTutorialsStart(id); }
void TutorialAnalyticsHandler::SendTutorialsComplete(const std::string& id) {
  TrovikAnalytics::SendTutorialsComplete(id);
}
void TutorialAnalyticsHandler::SendTutorialsSkipped(const std::string& id) {
  TrovikAnalytics::SendTutorialsSkipped(id);
}

}  // namespace flipride
