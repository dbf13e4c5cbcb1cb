#pragma once

#include <cstdint>
#include <string>

namespace engine {
class AssetDatabase;
}

namespace flipride {

// `game --world N`: the game starts in world N (counted from 0, as the
// worlds are named: World0, World1, ...), so the menu's endless runs are
// played on that world's road. The world is unlocked and selected in the
// save once the core has handed the save out, before the first menu.
class WorldChoice {
 public:
  // Empty when world N exists and is not "coming soon", else the one line
  // that says why not.
  static std::string Check(std::int32_t world, const engine::AssetDatabase& db);
  static void SelectOnStart(std::int32_t world);
};

}  // namespace flipride
