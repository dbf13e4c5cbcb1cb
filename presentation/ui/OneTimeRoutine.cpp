/*
 * Wraps each started routine so that its handle is cleared when it ends. The wrapper shares
 * ownership of the state, so that last write stays valid even if the OneTimeRoutine has been
 * destroyed by then.
 */
#include "presentation/ui/OneTimeRoutine.h"

#include "engine/object/Component.h"

namespace flipride {

void OneTimeRoutine::StartRoutine(engine::Component& runner, engine::Routine routine) {
  runner_ = &runner;
  if (state_->handle.IsRunning()) runner.StopRoutine(state_->handle);
  state_->handle.Reset();
  state_->handle = runner.StartRoutine(Wrapped(std::move(routine), state_));
}

void OneTimeRoutine::StopRoutine() {
  if (state_->handle.IsRunning()) {
    if (engine::Component* r = runner_.Get()) r->StopRoutine(state_->handle);
  }
  state_->handle.Reset();
}

engine::Routine OneTimeRoutine::Wrapped(engine::Routine routine, std::shared_ptr<State> state) {
  co_await std::move(routine);
  state->handle.Reset();
}

}  // namespace flipride
