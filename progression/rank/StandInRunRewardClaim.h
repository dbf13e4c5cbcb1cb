#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace flipride {

class RunState;

// The menu's claim of a run's rewards until the menu's reward handler
// exists: once the menu is up and no run is under way, the rewards the last
// run left are granted with the run's placement (so the stars of a run reach
// the rank).
class StandInRunRewardClaim : public engine::Component {
 public:
  engine::Ref<RunState> runState;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
  }

  void Start() override;
  void Update() override;

 private:
  void TryClaim();
};

}  // namespace flipride
