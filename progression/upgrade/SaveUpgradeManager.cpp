/*
 * Publishes the manager as the shared instance, then runs its rank upgrade.
 */
#include "progression/upgrade/SaveUpgradeManager.h"

namespace flipride {

void SaveUpgradeManager::Initialize() {
  SetInstance(this);
  rankManagerSaveUpgrade.HandleUpgrade();
}

void SaveUpgradeManager::OnDestroy() { ReleaseInstance(this); }

}  // namespace flipride
