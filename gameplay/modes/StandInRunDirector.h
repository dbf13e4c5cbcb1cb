#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/boot/OrderedBehaviour.h"

namespace flipride {

class RunState;
class SceneSwitcher;

// The game scene's run set-up and game-over flow while the road and the
// bike's game manager do not exist: makes sure a mode is set (the endless
// mode of the current world), hooks the run timer up, and after a run's end
// waits `gameOverScreenDelay` and goes back to the menu (or, during the
// first-run tutorial, into the next run).
class StandInRunDirector : public OrderedBehaviour {
 public:
  engine::Ref<RunState> runState;
  engine::Ref<SceneSwitcher> sceneSwitcher;
  // The first-run tutorial (an asset implementing IFirstRunTutorial).
  engine::Ref<engine::Asset> firstRunTutorial;
  float gameOverScreenDelay = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("sceneSwitcher", sceneSwitcher);
    v("firstRunTutorial", firstRunTutorial);
    v("gameOverScreenDelay", gameOverScreenDelay, engine::FieldFlags::NonNegative);
  }

  void Initialize() override;
  void Start() override;
  void OnDestroy() override;

  void OnGameOver();
  bool initialized() const { return initialized_; }

 private:
  engine::Routine GameOver();

  bool initialized_ = false;
};

}  // namespace flipride
