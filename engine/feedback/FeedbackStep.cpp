/*
 * Gates a step's plays and gives it its clock: the public calls check `active`, Play also checks
 * the cooldown and records the time, and then the Custom* hooks do the work. Subclasses advance by
 * the deltas computed here, on scaled or unscaled time as the step is set.
 */
#include "engine/feedback/FeedbackStep.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/loop/Time.h"

namespace engine {

void FeedbackStep::Initialize(FeedbackPlayer& owner) {
  owner_ = &owner;
  Initialization();
}

void FeedbackStep::Play(Vector3 position, float intensity) {
  // The qualified call bypasses overrides of InCooldown(), so a subclass's own answer does not
  // block plays here. With a cooldown of 2 and a play at 10, one at 11.5 is dropped without
  // extending the cooldown, and one at 12 goes through.
  if (!active || FeedbackStep::InCooldown()) return;
  lastPlayTime_ = Now();
  skipped_ = false;
  CustomPlay(position, intensity);
}

void FeedbackStep::SkipToTheEnd(Vector3 position, float intensity) {
  if (!active) return;
  skipped_ = true;
  CustomSkipToTheEnd(position, intensity);
}

void FeedbackStep::Stop(Vector3 position, float intensity) {
  if (!active) return;
  CustomStop(position, intensity);
}

bool FeedbackStep::IsPlaying() const { return !skipped_ && Now() - lastPlayTime_ < FeedbackDuration(); }

bool FeedbackStep::InCooldown() const { return cooldownDuration > 0.0f && Now() - lastPlayTime_ < cooldownDuration; }

double FeedbackStep::Now() const { return useUnscaledTime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble(); }

float FeedbackStep::DeltaTime() const {
  if (Time::inFixedTimeStep()) return useUnscaledTime ? Time::fixedUnscaledDeltaTime() : Time::fixedDeltaTime();
  return useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

float FeedbackStep::StepDelta() const {
  // A step on physics steps gets the fixed delta wherever this is called from, while DeltaTime()
  // goes by the phase the loop is in.
  if (!AdvancesOnPhysicsStep()) return DeltaTime();
  return useUnscaledTime ? Time::fixedUnscaledDeltaTime() : Time::fixedDeltaTime();
}

bool FeedbackStep::NormalPlayDirection() const {
  return owner_ == nullptr || owner_->direction == FeedbackDirection::TopToBottom;
}

std::vector<std::unique_ptr<FeedbackStep>> CloneFeedbackSteps(const std::vector<std::unique_ptr<FeedbackStep>>& steps) {
  std::vector<std::unique_ptr<FeedbackStep>> copies;
  const TypeRegistry& types = TypeRegistry::Global();
  for (const auto& step : steps) {
    // Null steps are dropped like unregistered ones, so indices in the copy can differ from those
    // in the source.
    if (!step) continue;
    const ValueTypeInfo* info = types.FindValueByType(typeid(FeedbackStep), typeid(*step));
    if (info != nullptr) copies.emplace_back(static_cast<FeedbackStep*>(info->clone(step.get())));
  }
  return copies;
}

}  // namespace engine
