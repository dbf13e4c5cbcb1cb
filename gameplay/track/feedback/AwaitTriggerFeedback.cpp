/*
 * Keeps a coroutine suspended on the isAwaitingTrigger flag: initialisation and each play raise
 * it, and an accepted HandleTrigger or a reset lowers it, which lets the wait end.
 */
#include "gameplay/track/feedback/AwaitTriggerFeedback.h"

#include "core/log/DevLog.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "gameplay/track/FeedbackTrigger.h"

namespace flipride {

void AwaitTriggerFeedback::Initialization() {
  scriptDrivenPause = false;
  scriptDrivenPauseAutoResume = -1.0f;
  isAwaitingTrigger = true;
}

void AwaitTriggerFeedback::CustomPlay(engine::Vector3 /*position*/, float /*intensity*/) {
  // Logs the flag as it was before this play raises it.
  ZK::DevLog::Log(owner(), kLogCategory, label + " Playing " + (isAwaitingTrigger ? "True" : "False"));
  isAwaitingTrigger = true;
}

engine::Routine AwaitTriggerFeedback::Pause() { return AwaitTrigger(); }

engine::Routine AwaitTriggerFeedback::AwaitTrigger() {
  engine::WaitWhile awaiting{[this] { return isAwaitingTrigger; }};
  co_await awaiting;
}

void AwaitTriggerFeedback::HandleTrigger(FeedbackTrigger* caller) {
  // A trigger that comes while nothing is awaited is dropped, not remembered for a later play.
  if (!isAwaitingTrigger) return;
  if (trigger && trigger.Get() != caller) return;
  ZK::DevLog::Log(owner(), kLogCategory, label + " Trigger");
  isAwaitingTrigger = false;
}

}  // namespace flipride
