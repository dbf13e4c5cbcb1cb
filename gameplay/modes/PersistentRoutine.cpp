/*
 * Starts and stops a single routine on one of two runners, remembering which one holds it.
 */
#include "gameplay/modes/PersistentRoutine.h"

#include <utility>

#include "core/lifecycle/CoreBehaviour.h"
#include "engine/routine/RoutineHost.h"

namespace flipride {

void PersistentRoutine::Start(engine::Routine routine) {
  // This must precede the changes to `owner_`, which still names the runner of the old routine and
  // decides where Stop sends the request.
  Stop();
  ZK::CoreBehaviour* core = ZK::CoreBehaviour::Instance();
  if (core && core->isActiveAndEnabled()) {
    owner_ = core;
    handle_ = core->StartRoutine(std::move(routine));
  } else {
    owner_ = nullptr;
    handle_ = engine::RoutineHost::Run(std::move(routine));
  }
}

void PersistentRoutine::Stop() {
  if (handle_.IsRunning()) {
    if (engine::Component* owner = owner_.Get()) {
      owner->StopRoutine(handle_);
    } else {
      engine::RoutineHost::Stop(handle_);
    }
  }
  handle_.Reset();
}

}  // namespace flipride
