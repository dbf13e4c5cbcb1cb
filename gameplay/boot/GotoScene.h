#pragma once

#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace flipride {

// A plain scene load for scene buttons.
class GotoScene : public engine::Component {
 public:
  template <class V>
  void Fields(V&) {}

  bool IsLoading() const { return isLoading_.IsRunning(); }
  void GotoDirect(const std::string& scene);
  // Reports the load's progress each frame until it is done (the last value
  // is not reported); ignored while a load of this component runs.
  void GotoAsync(const std::string& scene, std::function<void(float)> progress);

 private:
  engine::Routine Load(std::string scene, std::function<void(float)> progress);

  engine::RoutineHandle isLoading_;
};

}  // namespace flipride
