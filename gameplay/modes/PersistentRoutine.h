#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace flipride {

// A mode's routine, run on the core's persistent behaviour (the shared
// routine host when there is none) so that it outlives the scenes a run
// loads and unloads. One routine at a time: starting a new one stops the
// one still running.
class PersistentRoutine {
 public:
  PersistentRoutine() = default;
  PersistentRoutine(const PersistentRoutine&) = delete;
  PersistentRoutine& operator=(const PersistentRoutine&) = delete;
  ~PersistentRoutine() { Stop(); }

  void Start(engine::Routine routine);
  // Safe from inside the routine itself: it then ends at its next wait.
  void Stop();
  bool IsRunning() const { return handle_.IsRunning(); }
  const engine::RoutineHandle& Handle() const { return handle_; }

 private:
  engine::RoutineHandle handle_;
  // The core behaviour that runs it; none: the shared host.
  engine::Ref<engine::Component> owner_;
};

}  // namespace flipride
