#pragma once

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

// Runs routines that must outlive scene loads. The shared host is created on
// first use on a persistent object named "RoutineHost"; any component on a
// DontDestroyOnLoad object can serve the same purpose.
class RoutineHost final : public Component {
 public:
  static RoutineHost& Shared();
  static RoutineHandle Run(Routine routine) { return Shared().StartRoutine(std::move(routine)); }
  static void Stop(const RoutineHandle& handle) { Shared().StopRoutine(handle); }
};

}  // namespace engine
