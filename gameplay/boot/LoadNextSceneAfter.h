#pragma once

#include <cstdint>
#include <string>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace flipride {

// Loads a scene `delay` seconds of game time after it starts, with the
// activation held back until then.
class LoadNextSceneAfter : public engine::Component {
 public:
  float delay = 3.0f;
  bool useName = true;
  std::int32_t sceneIndex = 1;
  std::string sceneName = "MainGame";

  template <class V>
  void Fields(V& v) {
    v("delay", delay, engine::FieldFlags::NonNegative);
    v("useName", useName);
    v("sceneIndex", sceneIndex, engine::FieldFlags::NonNegative);
    v("sceneName", sceneName);
  }

  void Start() override;
  void GoNow();

 private:
  engine::Routine Load();
};

}  // namespace flipride
