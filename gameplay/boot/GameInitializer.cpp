/*
 * Runs the game's boot as one routine over many frames, from the first progress value to the start
 * of the first scenes. Boot creates the core, sets up the display, waits for the core, deals with
 * consent, waits a limited time for valid time and then hands over to the scene switcher. Progress
 * is raised between the steps, mostly with a frame's pause so that it can be drawn.
 */
#include "gameplay/boot/GameInitializer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/lifecycle/Core.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "core/log/DevLog.h"
#include "core/time/TimeChecking.h"
#include "core/util/Format.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/boot/Display.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/run/ports/PlatformServicesPorts.h"
#include "gameplay/run/ports/Port.h"

namespace flipride {

void GameInitializer::Awake() { StartRoutine(Boot()); }

void GameInitializer::RaiseProgress(float value) {
  loadProgress.Raise(value);
  // Kept so that the wait for valid time can go on from the value last shown.
  lastProgress_ = value;
}

void GameInitializer::CreateCore() {
  // A core object that already runs (one placed in the scene) stays the
  // only one: a second would remove itself at once.
  if (ZK::CoreBehaviour::Instance() || !coreTemplate) return;
  engine::Instantiate(*coreTemplate);
}

void GameInitializer::HandConsentOn() {
  IUserConsent* consent = Port<IUserConsent>::Current();
  if (!consent) return;
  try {
    // One answer from the publisher is used for both consent statuses.
    const bool accepted = consent->PublisherConsent();
    consent->SetConsentStatus(ConsentTypes::AgeRestricted, accepted);
    consent->SetConsentStatus(ConsentTypes::GDPR, accepted);
  } catch (const std::exception& e) {
    // The boot goes on without it rather than stopping on the splash screen.
    ZK::DevLog::LogException("Consent", e);
  }
}

engine::Routine GameInitializer::AskForConsent() {
  IConsentScreen* screen = Port<IConsentScreen>::Current();
  // If the screen does not open there is nothing to wait for. The loop below looks the port up
  // again each frame, so it also ends when the screen goes away.
  if (!screen || !screen->Open()) co_return;
  while ((screen = Port<IConsentScreen>::Current()) && !screen->IsAnswered()) co_await engine::NextFrame{};
}

void GameInitializer::ReduceResolution() {
  ZK::DevLog::Log(PERFORMANCE_CATEGORY, "Reduced game resolution on for poor GPU");
  const engine::Resolution current = Display::CurrentResolution();
  // Both sides are divided by 1.4 and cut to whole pixels: 1920 by 1080 becomes 1371 by 771.
  Display::SetFullScreenResolution(static_cast<int>(static_cast<float>(current.width) / 1.4f),
                                   static_cast<int>(static_cast<float>(current.height) / 1.4f));
}

std::unique_ptr<IPerformanceMeasure> GameInitializer::StartPresentMeasure() {
  IPerformanceMeasures* measures = Port<IPerformanceMeasures>::Current();
  if (!measures) return nullptr;
  const int refresh = static_cast<int>(std::lround(Display::RefreshRate()));
  // Takes the lower of the two rates, and at least 1: a 120 Hz screen with a target of 60 gives 60
  // frames.
  const int frames = std::max(1, std::min(refresh, Display::TargetFrameRate()));
  return measures->Start(PRESENT_CATEGORY, PRESENT_STAT, frames);
}

engine::Routine GameInitializer::GpuCheck() {
  // -1 means not measured yet, 1 slow and 0 fast enough. A stored 1 lowers the resolution on each
  // start without measuring again; a stored 0 does nothing.
  const std::int32_t stored = engine::PlayerPrefs::GetInt(SLOW_PRESENT_FRAME_KEY, -1);
  if (stored == 1) {
    ReduceResolution();
  } else if (stored == -1) {
    measure_ = StartPresentMeasure();
    while (measure_ && !measure_->IsDone()) co_await engine::NextFrame{};
    const double ms = measure_ ? measure_->MsTaken() : -1.0;
    ZK::DevLog::Log(PERFORMANCE_CATEGORY, std::string(PRESENT_STAT) + " - ms:" + ZK::Format("{0}", ms));
    if (ms > SLOW_PRESENT_MS) {
      engine::PlayerPrefs::SetInt(SLOW_PRESENT_FRAME_KEY, 1);
      ReduceResolution();
    } else {
      engine::PlayerPrefs::SetInt(SLOW_PRESENT_FRAME_KEY, 0);
    }
    // Saved at once, so that the next start finds the result.
    engine::PlayerPrefs::Save();
  }
  measure_.reset();
}

engine::Routine GameInitializer::Boot() {
  RaiseProgress(0.0f);
  co_await engine::NextFrame{};
  RaiseProgress(0.05f);
  co_await engine::NextFrame{};

  // Has to come before the wait for ZK::Core further down, which ends only when a core is
  // initialized.
  CreateCore();
  RaiseProgress(0.1f);
  co_await engine::NextFrame{};
  RaiseProgress(0.2f);
  co_await engine::NextFrame{};

  Display::SetMultiTouchEnabled(false);
  // Set before GpuCheck, which reads the target rate to choose how many frames to measure. A 120
  // Hz screen gets 60.
  Display::SetTargetFrameRate(Display::RefreshRate() == 30.0f ? 30 : 60);
  co_await GpuCheck();
  RaiseProgress(0.3f);
  co_await engine::NextFrame{};

  while (!(ZK::Core::Instance() && ZK::Core::Instance()->IsInitialized())) co_await engine::NextFrame{};

  HandConsentOn();
  co_await AskForConsent();
  RaiseProgress(0.4f);
  co_await engine::NextFrame{};
  RaiseProgress(0.5f);
  co_await engine::NextFrame{};
  RaiseProgress(0.6f);
  co_await engine::NextFrame{};
  RaiseProgress(0.7f);
  co_await engine::NextFrame{};

  const float from = lastProgress_;
  float remaining = TIME_WAIT_LIMIT;
  while (!ZK::TimeChecking::IsTimeValid() && remaining > 0.0f) {
    const float before = remaining;
    remaining -= engine::Time::deltaTime();
    // Moves at most 0.1 on from the last value: starting at 0.7, with half the time left, it shows
    // 0.75.
    RaiseProgress(from + 0.1f * (1.0f - before / TIME_WAIT_LIMIT));
    co_await engine::NextFrame{};
  }

  // Reached with valid time or at the limit, so a missing time source delays the boot but does not
  // stop it.
  RaiseProgress(0.8f);
  co_await engine::NextFrame{};
  if (SceneSwitcher* switcher = sceneSwitcher.Get()) {
    co_await switcher->LoadAppStart();
  } else {
    ZK::DevLog::LogError(this, "Boot", "No SceneSwitcher is set on the GameInitializer");
  }
  RaiseProgress(0.9f);
  co_await engine::NextFrame{};
  RaiseProgress(1.0f);
  co_await engine::NextFrame{};
}

}  // namespace flipride
