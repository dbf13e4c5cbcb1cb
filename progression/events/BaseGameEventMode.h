#pragma once

#include "gameplay/modes/BaseMode.h"

namespace flipride {

class BaseGameEvent;

// The run mode of one run of a game event: the run's start and end are
// reported to the event.
class BaseGameEventMode : public BaseMode {
 public:
  virtual BaseGameEvent* GameEvent() const = 0;

  void Initialize(RunState& /*runState*/) override {}
  void Begin(RunState& runState) override;
  void Finished(RunState& runState) override;
};

}  // namespace flipride
