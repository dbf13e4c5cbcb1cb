/*
 * Forwards the start and end of a run to the mode's event; a null GameEvent() skips the call.
 */
#include "progression/events/BaseGameEventMode.h"

#include "progression/events/BaseGameEvent.h"

namespace flipride {

void BaseGameEventMode::Begin(RunState& runState) {
  if (BaseGameEvent* event = GameEvent()) event->OnRunStarted(runState);
}

void BaseGameEventMode::Finished(RunState& runState) {
  if (BaseGameEvent* event = GameEvent()) event->OnRunEnded(runState);
}

}  // namespace flipride
