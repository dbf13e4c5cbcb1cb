#include "core/lifecycle/CoreBehaviour.h"

#include "core/log/DevLog.h"
#include "core/time/UnbiasedTime.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace ZK {

using NetworkTime::UnbiasedTime;

CoreBehaviour* CoreBehaviour::Instance() { return instance_.Get(); }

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
  if (Instance() && Instance() != this) {
    // A scene with its own core object was loaded again.
    engine::Object::Destroy(gameObject());
    return;
  }
  transform()->SetParent(nullptr);
  engine::Object::DontDestroyOnLoad(gameObject());
  instance_ = this;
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
  return &shared == clock_ ? clock_ : nullptr;
}

void CoreBehaviour::OnFrame() {
  if (!active_) return;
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

void CoreBehaviour::OnDestroy() {
  if (instance_.Get() == this) instance_ = nullptr;
}

}  // namespace ZK
