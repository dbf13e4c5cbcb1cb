#pragma once

#include <cstdint>

#include "core/events/EventAction.h"
#include "core/lifecycle/CoreInitializedEventListener.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"

namespace flipride {

class RunState;

// The one place that changes the engine's time scale and physics step: the
// menu rate outside runs, the project's step during runs, both multiplied
// by the time scale so slow motion keeps the steps per real second.
class TimeManager : public ZK::CoreInitialization::CoreInitializedEventListener {
 public:
  static constexpr const char* CATEGORY = "TimeManager";

  engine::Ref<flipride::RunState> runState;
  float normalTimeScale = 1.0f;
  std::int32_t menuPhysicsFrameRate = 15;

  ZK::EventActionOf<float> onTimeScaleChanged;

  template <class V>
  void Fields(V& v) {
    CoreInitializedEventListener::Fields(v);
    v("runState", runState);
    v("normalTimeScale", normalTimeScale, engine::FieldFlags::NonNegative);
    v("menuPhysicsFrameRate", menuPhysicsFrameRate, engine::FieldFlags::Positive);
  }

  void OnInitialize(ZK::Core& core) override;
  void SetTimescaleTo(float newValue);
  void SetTargetFixedDeltaTime(float value);
  float NormalTimeScale() const { return normalTimeScale; }

  float CurrentTimeScale() const { return currentTimeScale_; }
  float InitialFixedDeltaTime() const { return initialFixedDeltaTime_; }
  float TargetFixedDeltaTime() const { return targetFixedDeltaTime_; }

  void OnRunStarted();
  void OnRunFinished();
  void OnCoreShutdown();

 private:
  float MenuStep() const;

  float currentTimeScale_ = 1.0f;
  float initialTimeScale_ = 1.0f;
  float initialFixedDeltaTime_ = 0.02f;
  float targetFixedDeltaTime_ = 0.02f;
  ZK::Core* core_ = nullptr;
};

}  // namespace flipride
