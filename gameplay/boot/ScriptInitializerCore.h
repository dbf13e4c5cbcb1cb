#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "gameplay/boot/OrderedBehaviour.h"

namespace flipride {

class GameCoreBehaviour;

// Starts its scene's managers, in list order, as soon as the core is
// initialised: during its own creation when the core already is, else when
// the core finishes initialising.
class ScriptInitializerCore : public engine::Component {
 public:
  static constexpr const char* CATEGORY = "ScriptInit";

  // The core object this initializer expects to be the live one.
  engine::Ref<GameCoreBehaviour> core;
  // Scene managers: OrderedBehaviours, and the settings root.
  std::vector<engine::Ref<engine::Component>> scriptsToInit;

  template <class V>
  void Fields(V& v) {
    v("core", core);
    v("scriptsToInit", scriptsToInit);
  }

  void Awake() override;
  void OnDestroy() override;
  // Copies (a prefab's instance) point at their own core and managers.
  void RemapReferences(const engine::CloneContext& context) override;

  virtual void CoreInitialized();

 protected:
  // Initialize() on every entry in order; a missing entry, or one that is
  // no scene manager, is reported and skipped.
  void InitializeScripts();
  std::string SceneName() const;
};

}  // namespace flipride
