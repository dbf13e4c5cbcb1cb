/*
 * Holds the revive offer open until one answer closes it. Open records the start time and the
 * price, Update watches for a touch, the timeout or the autoplay delay, and Answer closes the
 * offer and raises the result on the run state.
 */
#include "screens/revive/RevivePopup.h"

#include "engine/asset/TypeRegistry.h"
#include "engine/input/TouchInput.h"
#include "engine/loop/Time.h"
#include "gameplay/boot/Autoplay.h"
#include "gameplay/modes/EndlessModeSettings.h"
#include "gameplay/modes/ReviveQualification.h"
#include "gameplay/run/RunState.h"

namespace flipride {

void RevivePopup::RemapReferences(const engine::CloneContext& context) { engine::TypeRegistry::Remap(*this, context); }

void RevivePopup::Open() {
  if (open_) return;
  open_ = true;
  openedAt_ = engine::Time::unscaledTime();
  hardPrice_ = endlessModeSettings ? endlessModeSettings->Revive().GetHardDefinition() : PaymentDefinition{};
}

float RevivePopup::ShownFor() const { return engine::Time::unscaledTime() - openedAt_; }

RevivalState RevivePopup::AutoplayAnswer() const {
  const StatisticsTrackerState* stats = runState ? runState->StatTracker() : nullptr;
  // A revive count of 0 or 1 accepts and 2 declines; without a run state or tracker the answer is
  // Cancelled.
  return stats && stats->Revives() <= 1 ? RevivalState::Success : RevivalState::Cancelled;
}

void RevivePopup::Update() {
  if (!open_) return;
  if (Autoplay::Enabled()) {
    if (ShownFor() >= autoplayAnswerDelay) Answer(AutoplayAnswer());
    return;
  }
  if (engine::TouchInput::GetFingerDown()) {
    Answer(RevivalState::Success);
  } else if (ShownFor() >= timeout) {
    Answer(RevivalState::Timeout);
  }
}

void RevivePopup::Answer(RevivalState answer) {
  if (!open_) return;
  // Closed before the event is raised, so a listener that calls Answer again finds nothing to
  // answer.
  open_ = false;
  RunState* state = runState.Get();
  if (!state) return;
  const StatisticsTrackerState* stats = state->StatTracker();
  // Written before the event, so listeners can already read the time shown.
  if (stats && stats->LastReviveQualification()) stats->LastReviveQualification()->timeShown = ShownFor();
  state->reviveAnswered.Raise(answer);
}

}  // namespace flipride
