#pragma once

#include <optional>

#include "core/lifecycle/Core.h"
#include "core/time/UnbiasedTimeSettings.h"
#include "core/util/SingletonInstance.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace ZK::NetworkTime {
class ITrustedTime;
}

namespace ZK {

// The core's persistent scene component: on creation it hands the core its
// trusted clock and starts it; then it steps the core every frame and passes
// focus, pause and quit on. The first one lives for the whole application
// (routines that must outlive scenes run on it); a later one removes its own
// object.
class CoreBehaviour : public engine::Component, public SingletonInstance<CoreBehaviour> {
 public:
  engine::Ref<ZK::Core> core;
  // The shared trusted clock's time server, retries, pauses and time-out,
  // used when this behaviour is the one that makes the clock; absent keeps
  // the defaults.
  std::optional<NetworkTime::UnbiasedTimeSettings> timeSettings;

  template <class V>
  void Fields(V& v) {
    v("core", core);
    v("timeSettings", timeSettings);
  }

  ZK::Core* Core() const { return core.Get(); }
  // No core runs, or the running one is NotInitialized or ShutDown.
  static bool ShouldInitialize();

  void Awake() final { OnCreated(); }
  void Update() final { OnFrame(); }
  void OnApplicationFocus(bool hasFocus) final { OnFocusChanged(hasFocus); }
  void OnApplicationPause(bool paused) final { OnPauseChanged(paused); }
  void OnApplicationQuit() final { OnQuitting(); }
  void OnDestroy() override;

 protected:
  virtual void OnCreated();
  // The clock to hand to the core: by default the shared trusted clock,
  // which this behaviour then steps and tells of focus changes.
  virtual NetworkTime::ITrustedTime* GetTrustedTime();
  virtual void OnFrame();
  virtual void OnFocusChanged(bool focus);
  virtual void OnPauseChanged(bool paused);
  virtual void OnQuitting();

 private:
  // The shared clock, when that is the one the core got and it still runs.
  NetworkTime::ITrustedTime* SharedClockInUse() const;

  bool active_ = false;
  NetworkTime::ITrustedTime* clock_ = nullptr;
};

}  // namespace ZK
