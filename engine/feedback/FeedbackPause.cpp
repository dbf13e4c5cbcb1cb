/*
 * Builds the routine that the player's sequence awaits, ending either after a fixed time or once a
 * polled condition turns true.
 */
#include "engine/feedback/FeedbackPause.h"

#include "engine/feedback/FeedbackPlayer.h"

namespace engine {

Routine FeedbackPause::Pause() { return scriptDrivenPause ? ScriptDrivenPause() : TimedPause(); }

Routine FeedbackPause::TimedPause() {
  if (useUnscaledTime) {
    co_await WaitForSecondsRealtime{pauseDuration};
  } else {
    co_await WaitForSeconds{pauseDuration};
  }
}

Routine FeedbackPause::ScriptDrivenPause() {
  const double started = Now();
  WaitUntil resumed{[this, started] {
    // Consuming clears the request, so one resume ends one pause.
    if (owner() != nullptr && owner()->ConsumeResume()) return true;
    return scriptDrivenPauseAutoResume >= 0.0f && Now() - started >= scriptDrivenPauseAutoResume;
  }};
  co_await resumed;
}

}  // namespace engine
