#pragma once

#include "core/util/SingletonInstance.h"
#include "gameplay/boot/OrderedBehaviour.h"
#include "progression/upgrade/RankManagerSaveUpgrade.h"

namespace flipride {

// Runs the rank save upgrade when its scene starts; it must come after the
// rank manager in the scene's initializer. The latest one initialised is
// Instance.
class SaveUpgradeManager : public OrderedBehaviour, public ZK::SingletonInstance<SaveUpgradeManager> {
 public:
  flipride::RankManagerSaveUpgrade rankManagerSaveUpgrade;

  template <class V>
  void Fields(V& v) {
    v("rankManagerSaveUpgrade", rankManagerSaveUpgrade);
  }

  // Null while no manager lives.
  static flipride::RankManagerSaveUpgrade* RankManagerSaveUpgrade() {
    SaveUpgradeManager* manager = Instance();
    return manager ? &manager->rankManagerSaveUpgrade : nullptr;
  }

  void Initialize() override;
  void OnDestroy() override;
};

}  // namespace flipride
