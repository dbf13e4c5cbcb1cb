/*
 * Logs the menu scene's name when the core is ready, then initialises its managers.
 */
#include "gameplay/boot/ScriptInitializerMainMenu.h"

#include "core/log/DevLog.h"

namespace flipride {

void ScriptInitializerMainMenu::CoreInitialized() {
  ZK::DevLog::Log(CATEGORY, "Menu Scripts initialized from " + SceneName());
  InitializeScripts();
}

}  // namespace flipride
