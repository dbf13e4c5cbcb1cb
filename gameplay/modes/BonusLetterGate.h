#pragma once

#include "gameplay/run/ports/BonusRidePorts.h"

namespace flipride {

class BonusModeSettings;

// The bonus-letter rule over the bonus ride's own state: the player rank
// unlocks the bonus (BonusModeSettings::IsBonusUnlocked), the saved bonus
// state is unlocked (the menu's BonusRideModeUnlocker sets it), and the
// daily bonus is off cooldown. Without bonus settings in the settings root
// the ride is neither unlocked nor ready.
class BonusLetterGate : public IBonusLetterGate {
 public:
  bool IsBonusUnlocked() const override;
  bool HasUnlockedBonusMode() const override;
  bool IsNotOnCooldown() const override;

 private:
  static const BonusModeSettings* Settings();
};

}  // namespace flipride
