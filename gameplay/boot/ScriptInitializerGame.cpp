/*
 * Once the core is ready, logs the scene's name, then runs the inherited InitializeScripts().
 */
#include "gameplay/boot/ScriptInitializerGame.h"

#include "core/log/DevLog.h"

namespace flipride {

void ScriptInitializerGame::CoreInitialized() {
  ZK::DevLog::Log(CATEGORY, "Game Scripts initialized from " + SceneName());
  InitializeScripts();
}

}  // namespace flipride
