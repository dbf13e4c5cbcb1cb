/*
 * Initializes a list of components once the core reports that it is ready. Awake subscribes to the
 * core's event and OnDestroy unsubscribes, so the callback does not reach a destroyed object.
 * CoreInitialized first checks that the live core is the one referred to here, then
 * InitializeScripts walks the list.
 */
#include "gameplay/boot/ScriptInitializerCore.h"

#include <string>

#include "core/collections/SettingsContainer.h"
#include "core/lifecycle/Core.h"
#include "core/lifecycle/CoreBehaviour.h"
#include "core/log/DevLog.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "gameplay/boot/GameCoreBehaviour.h"

namespace flipride {

void ScriptInitializerCore::Awake() {
  ZK::Core::OnInitialized.AddListener({this, &ScriptInitializerCore::CoreInitialized});
}

void ScriptInitializerCore::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void ScriptInitializerCore::OnDestroy() {
  ZK::Core::OnInitialized.RemoveListener({this, &ScriptInitializerCore::CoreInitialized});
}

std::string ScriptInitializerCore::SceneName() const { return gameObject()->scene().name(); }

void ScriptInitializerCore::InitializeScripts() {
  // List order is initialization order, so a script must stand after those it depends on. A null
  // entry fails both casts and is logged like an unsuitable one, and the rest still run.
  for (std::size_t i = 0; i < scriptsToInit.size(); ++i) {
    engine::Component* script = scriptsToInit[i].Get();
    if (auto* ordered = dynamic_cast<OrderedBehaviour*>(script)) {
      ordered->Initialize();
    } else if (auto* settings = dynamic_cast<ZK::SettingsContainer*>(script)) {
      settings->Initialize();
    } else {
      ZK::DevLog::LogError(this, CATEGORY, "scriptsToInit[{0}] of {1} is {2}; skipped", i, name(),
                           script ? "not a scene manager" : "missing");
    }
  }
}

void ScriptInitializerCore::CoreInitialized() {
  const ZK::CoreBehaviour* live = ZK::CoreBehaviour::Instance();
  const engine::Object* expected = core.Get();
  // Compared by identity; two nulls match, so the scripts are also initialized when no core is set
  // and none is live.
  if (static_cast<const engine::Object*>(live) != expected) {
    const std::string coreName = expected ? expected->name() : std::string("null");
    const std::string liveName = live ? live->name() : std::string("null");
    ZK::DevLog::LogWarning(
        this, "", "Core : " + coreName + "ended initialization while main core instance currently is " + liveName);
    return;
  }
  ZK::DevLog::Log(CATEGORY, "Scripts initialized from " + SceneName());
  InitializeScripts();
}

}  // namespace flipride
