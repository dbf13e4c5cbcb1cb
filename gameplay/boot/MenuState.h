#pragma once

#include <cstdint>
#include <string>

#include "engine/asset/Asset.h"

namespace flipride {

// Shared flags of the scene flow, written by the scene switcher and read by
// the menus and the camera rig.
class MenuState : public engine::Asset {
 public:
  std::string currentScene;
  std::string requestedScene;
  bool isSceneTransitioning = false;
  bool isMultiSceneLoading = false;
  std::int32_t currentMenuPageIndex = 0;
  bool isLevelScreenOpen = false;

  template <class V>
  void Fields(V& v) {
    v("currentMenuPageIndex", currentMenuPageIndex);
    v("isLevelScreenOpen", isLevelScreenOpen);
  }
};

}  // namespace flipride
