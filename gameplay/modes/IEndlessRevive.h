#pragma once

#include <functional>

namespace flipride {

class RunState;
struct EndlessReviveSettings;

// The revive offer of endless runs. True when an offer was made: exactly one
// of `die` or `revive` is called later. Installed as Port<IEndlessRevive>;
// without one no revive is offered.
class IEndlessRevive {
 public:
  virtual ~IEndlessRevive() = default;
  virtual bool ResumeWithRevive(RunState& runState, const EndlessReviveSettings& revival, std::function<void()> die,
                                std::function<void()> revive) = 0;
};

}  // namespace flipride
