#pragma once

#include <functional>
#include <utility>

#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace flipride {

class SceneSwitcher;

// The home page's play button until the menu exists: Press() starts an
// endless run of the current world (or the run set with SetNextRun); a
// finger pressed anywhere on the menu presses it. Under autoplay it presses
// itself `autoPressDelay` seconds of game time after the menu is up.
class StandInPlayButton : public engine::Component {
 public:
  engine::Ref<SceneSwitcher> sceneSwitcher;
  float autoPressDelay = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("sceneSwitcher", sceneSwitcher);
    v("autoPressDelay", autoPressDelay, engine::FieldFlags::NonNegative);
  }

  // Starts the run that the next press starts instead of the endless run
  // (the command line's direct starts of a level or a bonus ride); the
  // press uses it up. An empty one clears it.
  using RunStart = std::function<void(SceneSwitcher& switcher)>;
  static void SetNextRun(RunStart start) { nextRun_ = std::move(start); }
  static bool HasNextRun() { return static_cast<bool>(nextRun_); }

  void Press();
  void Start() override;
  void Update() override;

 private:
  bool MenuIsUp();

  float pressAt_ = -1.0f;
  static inline RunStart nextRun_;
};

}  // namespace flipride
