#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/platform/PlatformSettings.h"

namespace flipride {

// Lives on the core's object: configures the platform stand-ins from the
// settings asset when created, starts them, steps them every frame and
// has their records written whenever the core saves, shuts down, or the
// application quits.
class PlatformServicesBehaviour : public engine::Component {
 public:
  engine::Ref<PlatformSettings> settings;

  template <class V>
  void Fields(V& v) {
    v("settings", settings);
  }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationQuit() override;

 private:
  void CoreInitialized();
};

}  // namespace flipride
