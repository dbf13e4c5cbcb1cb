#pragma once

#include <cstdint>

#include "core/time/TimeSpan.h"
#include "gameplay/modes/BoosterID.h"

namespace engine {
class Asset;
}

namespace flipride {

// The booster cards the player holds, as the run's boosters read them. A
// card stays valid for its duration times the cards held, counted from its
// activation, in trusted UTC time.
class IBoosterCards {
 public:
  virtual ~IBoosterCards() = default;
  // Cards held; 0 without save data.
  virtual std::uint64_t Total(BoosterID booster) const = 0;
  // Activation + duration x cards held - now; 0 when none is held, negative
  // once the time has run out.
  virtual ZK::TimeSpan BoosterTimeLeft(BoosterID booster) const = 0;
  // Sets the cards held to 0 and starts the card's cooldown; false when
  // none is held.
  virtual bool ConsumeCard(BoosterID booster) = 0;
  // The card's asset (image, description, duration) for the screens; null
  // when the booster has no card.
  virtual const engine::Asset* CardAsset(BoosterID booster) const = 0;
};

}  // namespace flipride
