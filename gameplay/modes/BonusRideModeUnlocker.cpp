/*
 * Marks the daily bonus as unlocked in its save state, which it reaches through the settings root.
 */
#include "gameplay/modes/BonusRideModeUnlocker.h"

#include "core/collections/SettingsContainer.h"
#include "core/log/DevLog.h"
#include "gameplay/modes/BonusModeSettings.h"

namespace flipride {

void BonusRideModeUnlocker::Initialize() {
  ZK::SettingsContainer* root = ZK::SettingsContainer::Instance();
  const BonusModeSettings* bonus = root ? ZK::SettingsContainer::Get<BonusModeSettings>(root->bonusSettings) : nullptr;
  BonusModeSaveDataHandler* state = bonus ? bonus->BonusModeState() : nullptr;
  // A missing root, missing settings and missing state all end here, logged and with nothing
  // changed.
  if (state == nullptr) {
    ZK::DevLog::LogError(this, CATEGORY, "No bonus state to unlock");
    return;
  }
  state->SetIsUnlocked(true);
}

}  // namespace flipride
