#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Component;
}

namespace flipride {

// Runs at most one routine at a time on a runner component: starting one
// stops the one held; a routine that ends forgets itself.
class OneTimeRoutine {
 public:
  bool IsRunning() const { return state_->handle.IsRunning(); }
  void StartRoutine(engine::Component& runner, engine::Routine routine);
  void StopRoutine();

 private:
  struct State {
    engine::RoutineHandle handle;
  };
  static engine::Routine Wrapped(engine::Routine routine, std::shared_ptr<State> state);

  engine::Ref<engine::Component> runner_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace flipride
