/*
 * Passes the engine's callbacks on to the core asset, and to the shared clock while that is the
 * clock the core was given. OnCreated() sets active_ only once an asset is set and the persistent
 * instance is claimed; the frame, focus, pause and quit handlers return at once without it, so a
 * duplicate never drives the core. The core gets its clock before it is initialized.
 */
#include "core/lifecycle/CoreBehaviour.h"

#include "core/log/DevLog.h"
#include "core/time/UnbiasedTime.h"

namespace ZK {

using NetworkTime::UnbiasedTime;

bool CoreBehaviour::ShouldInitialize() {
  ZK::Core* running = ZK::Core::Instance();
  return !running || running->CanInitialize();
}

void CoreBehaviour::OnCreated() {
  ZK::Core* asset = core.Get();
  if (!asset) {
    DevLog::LogError(this, ZK::Core::CATEGORY, "No Core asset has been set on the CoreBehaviour!");
    return;
  }
  // A copy from a scene loaded again removes its own object.
  if (!ClaimPersistentInstance(this)) return;
  active_ = true;

  clock_ = GetTrustedTime();
  asset->SetTrustedTime(clock_);
  if (ShouldInitialize()) asset->Initialize();
}

NetworkTime::ITrustedTime* CoreBehaviour::GetTrustedTime() {
  if (timeSettings && !UnbiasedTime::HasInstance()) UnbiasedTime::SetInstanceSettings(*timeSettings);
  return &UnbiasedTime::Instance();
}

NetworkTime::ITrustedTime* CoreBehaviour::SharedClockInUse() const {
  if (!clock_ || !UnbiasedTime::HasInstance()) return nullptr;
  UnbiasedTime& shared = UnbiasedTime::Instance();
  // An override of GetTrustedTime() may supply another clock, which must not be driven from here,
  // so the addresses are compared. HasInstance() is asked first because Instance() would make a
  // clock that is not there.
  return &shared == clock_ ? clock_ : nullptr;
}

void CoreBehaviour::OnFrame() {
  if (!active_) return;
  // The clock steps before the core, so OnUpdate() runs on a clock already stepped for this frame.
  if (SharedClockInUse()) UnbiasedTime::Instance().Step();
  if (ZK::Core* asset = core.Get()) asset->OnUpdate();
}

void CoreBehaviour::OnFocusChanged(bool focus) {
  if (!active_) return;
  DevLog::Log(this, ZK::Core::CATEGORY, "OnApplicationFocus: {0}", focus);
  if (SharedClockInUse()) UnbiasedTime::Instance().OnApplicationFocus(focus);
  if (!focus) {
    if (ZK::Core* asset = core.Get()) asset->Save();
  }
}

void CoreBehaviour::OnPauseChanged(bool paused) {
  if (!active_) return;
  if (ZK::Core* asset = core.Get()) asset->OnPause(paused);
}

void CoreBehaviour::OnQuitting() {
  if (!active_) return;
  if (ZK::Core* asset = core.Get()) asset->OnQuit();
  // Stops a time request still running, so the application can end.
  if (SharedClockInUse()) UnbiasedTime::Instance().Shutdown();
}

void CoreBehaviour::OnDestroy() { ReleaseInstance(this); }

}  // namespace ZK
