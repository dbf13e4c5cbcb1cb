#pragma once

namespace flipride {

// Whether bonus letters may lie on the road: the player rank's unlock of
// the bonus ride, the bonus ride's own saved unlock and its daily cooldown.
class IBonusLetterGate {
 public:
  virtual ~IBonusLetterGate() = default;
  // The player rank unlocks the bonus ride.
  virtual bool IsBonusUnlocked() const = 0;
  // The bonus ride's saved state is unlocked.
  virtual bool HasUnlockedBonusMode() const = 0;
  // The daily bonus is not on cooldown.
  virtual bool IsNotOnCooldown() const = 0;
};

}  // namespace flipride
