#pragma once

#include <cstdint>

#include "core/events/EventAction.h"
#include "core/values/CurrencyType.h"

namespace flipride {

// What the bonus ride asks of the run's pickups, scoring and HUD. The parts
// of the game scene implement them; a ride without one skips that step.

// Credits an amount of currency to the run (the pickup controller).
class ICurrencyPickupProcessor {
 public:
  virtual ~ICurrencyPickupProcessor() = default;
  virtual void ProcessCurrencyPickup(CurrencyType type, std::int32_t amount) = 0;
};

// A pickup that the ride collects for the bike when it pulls it in (the
// currency pickups): its gain and its collect feedback.
class ICollectablePickup {
 public:
  virtual ~ICollectablePickup() = default;
  virtual void HandlePickup() = 0;
};

// The score manager's event of every score addition, with its points.
class IScoreAddedSource {
 public:
  virtual ~IScoreAddedSource() = default;
  virtual ZK::EventActionOf<std::int32_t>& ScoreAddedEvent() = 0;
};

// The run's HUD, whose pause button the ride's ending hides.
class IPauseButtonHud {
 public:
  virtual ~IPauseButtonHud() = default;
  virtual void HidePauseButton() = 0;
};

}  // namespace flipride
