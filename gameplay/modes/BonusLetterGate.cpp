/*
 * Answers the bonus-letter questions from the bonus settings and the saved bonus state. Settings
 * are looked up on every call, so nothing is cached here.
 */
#include "gameplay/modes/BonusLetterGate.h"

#include "core/collections/SettingsContainer.h"
#include "gameplay/modes/BonusModeSettings.h"

namespace flipride {

const BonusModeSettings* BonusLetterGate::Settings() {
  ZK::SettingsContainer* root = ZK::SettingsContainer::Instance();
  return root ? ZK::SettingsContainer::Get<BonusModeSettings>(root->bonusSettings) : nullptr;
}

bool BonusLetterGate::IsBonusUnlocked() const { return BonusModeSettings::IsBonusUnlocked(); }

bool BonusLetterGate::HasUnlockedBonusMode() const {
  const BonusModeSettings* settings = Settings();
  // Missing settings or missing state both count as locked.
  BonusModeSaveDataHandler* state = settings ? settings->BonusModeState() : nullptr;
  return state != nullptr && state->IsUnlocked();
}

bool BonusLetterGate::IsNotOnCooldown() const {
  const BonusModeSettings* settings = Settings();
  // Without settings this answers false, so the ride counts as not ready.
  return settings != nullptr && settings->IsNotOnCooldown();
}

}  // namespace flipride
