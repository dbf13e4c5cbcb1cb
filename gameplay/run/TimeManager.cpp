/*
 * Switches the physics step as runs start and finish, and passes time scale changes on to the
 * engine. Every change ends in SetTimescaleTo, which writes the scale, derives the step from it
 * and notifies listeners.
 */
#include "gameplay/run/TimeManager.h"

#include "core/lifecycle/Core.h"
#include "core/log/DevLog.h"
#include "core/util/Format.h"
#include "engine/loop/Time.h"
#include "gameplay/run/RunState.h"

namespace flipride {

float TimeManager::MenuStep() const {
  // A rate of 0 or less would give an infinite or negative step.
  const std::int32_t rate = menuPhysicsFrameRate > 0 ? menuPhysicsFrameRate : 15;
  return 1.0f / static_cast<float>(rate);
}

void TimeManager::OnInitialize(ZK::Core& core) {
  // Both engine values must be read before SetTargetFixedDeltaTime below overwrites the step, or
  // the project's own step would be lost.
  currentTimeScale_ = initialTimeScale_ = engine::Time::timeScale();
  initialFixedDeltaTime_ = targetFixedDeltaTime_ = engine::Time::fixedDeltaTime();
  if (RunState* state = runState.Get()) {
    state->runStarted.AddListener({this, &TimeManager::OnRunStarted});
    state->runFinished.AddListener({this, &TimeManager::OnRunFinished});
  }
  SetTargetFixedDeltaTime(MenuStep());
  core_ = &core;
  core.OnShutdown.AddListener({this, &TimeManager::OnCoreShutdown});
}

void TimeManager::SetTargetFixedDeltaTime(float value) {
  targetFixedDeltaTime_ = value;
  ZK::DevLog::Log(CATEGORY, "Target fixedDeltaTime " + ZK::Format("{0}", value));
  // Applies the current scale again so that the new step reaches the engine; listeners of
  // onTimeScaleChanged are called too, though the scale is the same.
  SetTimescaleTo(currentTimeScale_);
}

void TimeManager::SetTimescaleTo(float newValue) {
  currentTimeScale_ = newValue;
  engine::Time::SetTimeScale(newValue);
  // A target of 0.02 at scale 0.5 gives a step of 0.01. At scale 0 the product would be 0, so the
  // last step stays.
  if (newValue != 0.0f) engine::Time::SetFixedDeltaTime(targetFixedDeltaTime_ * newValue);
  if (onTimeScaleChanged.HasListeners()) onTimeScaleChanged.Raise(newValue);
}

void TimeManager::OnRunStarted() { SetTargetFixedDeltaTime(initialFixedDeltaTime_); }

void TimeManager::OnRunFinished() { SetTargetFixedDeltaTime(MenuStep()); }

void TimeManager::OnCoreShutdown() {
  if (RunState* state = runState.Get()) {
    state->runStarted.RemoveListener({this, &TimeManager::OnRunStarted});
    state->runFinished.RemoveListener({this, &TimeManager::OnRunFinished});
  }
  if (core_) {
    core_->OnShutdown.RemoveListener({this, &TimeManager::OnCoreShutdown});
    core_ = nullptr;
  }
  SetTargetFixedDeltaTime(initialFixedDeltaTime_);
}

}  // namespace flipride
