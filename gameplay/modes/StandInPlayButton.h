#pragma once

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace flipride {

class SceneSwitcher;

// The home page's play button until the menu exists: it starts the menu
// music when the menu comes up, and Press() starts an
// endless run of the current world; a finger pressed anywhere on the menu
// presses it. Under autoplay it presses itself `autoPressDelay` seconds of
// game time after the menu is up.
class StandInPlayButton : public engine::Component {
 public:
  engine::Ref<SceneSwitcher> sceneSwitcher;
  float autoPressDelay = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("sceneSwitcher", sceneSwitcher);
    v("autoPressDelay", autoPressDelay, engine::FieldFlags::NonNegative);
  }

  void Press();
  void Start() override;
  void Update() override;

 private:
  bool MenuIsUp();

  float pressAt_ = -1.0f;
};

}  // namespace flipride
