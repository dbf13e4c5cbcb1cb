#include "gameplay/RegisterGameplayTypes.h"

#include "core/collections/GameFeatureSettings.h"
#include "core/collections/SettingsContainer.h"
#include "engine/asset/TypeRegistration.h"
#include "gameplay/boot/GameCoreBehaviour.h"
#include "gameplay/boot/GameInitializer.h"
#include "gameplay/boot/GotoScene.h"
#include "gameplay/boot/LoadNextSceneAfter.h"
#include "gameplay/boot/LoadingBar.h"
#include "gameplay/boot/MenuState.h"
#include "gameplay/boot/SceneSwitcher.h"
#include "gameplay/boot/ScriptInitializerCore.h"
#include "gameplay/boot/ScriptInitializerGame.h"
#include "gameplay/boot/ScriptInitializerMainMenu.h"
#include "gameplay/boot/SpawnOnCreate.h"
#include "gameplay/modes/TestPlayButton.h"
#include "gameplay/modes/TestRunDirector.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/run/RunEndState.h"
#include "gameplay/run/RunStartState.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/RunTimer.h"
#include "gameplay/run/TimeManager.h"
#include "gameplay/worlds/ModeVisualSettings.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldSavedData.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

void RegisterGameplayTypes(engine::TypeRegistry& types) {
  types.RegisterAsset<ZK::GameFeatureSettings>("GameFeatureSettings");
  types.RegisterComponent<ZK::SettingsContainer>("SettingsContainer");

  types.RegisterComponent<GameCoreBehaviour>("GameCoreBehaviour");
  types.RegisterComponent<GameInitializer>("GameInitializer");
  types.RegisterComponent<LoadingBar>("LoadingBar");
  types.RegisterComponent<SpawnOnCreate>("SpawnOnCreate");
  types.RegisterComponent<ScriptInitializerCore>("ScriptInitializerCore");
  types.RegisterComponent<ScriptInitializerGame>("ScriptInitializerGame");
  types.RegisterComponent<ScriptInitializerMainMenu>("ScriptInitializerMainMenu");
  types.RegisterComponent<GotoScene>("GotoScene");
  types.RegisterComponent<LoadNextSceneAfter>("LoadNextSceneAfter");
  types.RegisterAsset<MenuState>("MenuState");
  types.RegisterAsset<SceneSwitcher>("SceneSwitcher");

  types.RegisterAsset<RunState>("RunState");
  types.RegisterAsset<RunStartState>("RunStartState");
  types.RegisterAsset<RunEndState>("RunEndState");
  types.RegisterAsset<RunTimer>("RunTimer");
  types.RegisterAsset<TimeManager>("TimeManager");

  types.RegisterComponent<TestRunDirector>("TestRunDirector");
  types.RegisterComponent<TestPlayButton>("TestPlayButton");

  types.RegisterAsset<ModeVisualSettings>("ModeVisualSettings");
  types.RegisterAsset<WorldSettings>("WorldSettings");
  types.RegisterAsset<WorldSavedData>("WorldSavedData");
  types.RegisterComponent<WorldManager>("WorldManager");
}

}  // namespace flipride
