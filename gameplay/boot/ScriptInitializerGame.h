#pragma once

#include "gameplay/boot/ScriptInitializerCore.h"

namespace flipride {

// The initializer of the game scene; it does not check the core object.
class ScriptInitializerGame : public ScriptInitializerCore {
 public:
  template <class V>
  void Fields(V& v) {
    ScriptInitializerCore::Fields(v);
  }

  void CoreInitialized() override;
};

}  // namespace flipride
