/*
 * Tells whether the menu is up from the active scene alone and keeps no state, so a temporary
 * instance answers as well as an installed one.
 */
#include "progression/rank/StandInRankMenu.h"

#include "core/log/DevLog.h"
#include "engine/scene/SceneManager.h"

namespace flipride {

bool StandInRankMenu::MenuExists() const {
  const engine::Scene active = engine::SceneManager::GetActiveScene();
  return active.IsValid() && active.name() == MENU_SCENE;
}

void StandInRankMenu::SpawnReward(const DirectedRewards& rewards) {
  for (const auto& reward : rewards) {
    if (reward && reward->amount != 0)
      ZK::DevLog::Log(CATEGORY, "Reward shown: {0} x{1}", reward->ID(), reward->amount);
  }
}

}  // namespace flipride
