#pragma once

#include <functional>

#include "engine/math/Vector3.h"

namespace flipride {

class IChunkTracker;

// What RunState asks of the game scene while a run is on: the road and the
// camera. The game scene's manager provides it and registers itself with
// RunState::Initialize.
class IRunSceneHost {
 public:
  virtual ~IRunSceneHost() = default;

  // The road chunk manager as the run's chunk tracker; null without a road.
  virtual IChunkTracker* RunChunkTracker() = 0;
  virtual int CurrentChunkIndex() const = 0;
  virtual engine::Vector3 GetCurrentChunkStartPoint() const = 0;
  // Puts the current chunk's elements back to their start state.
  virtual void ResetCurrentChunk() = 0;
  // Pans the camera back to `position` and calls `done` when it is there.
  virtual void MoveToRespawnPos(engine::Vector3 position, std::function<void()> done) = 0;
  virtual void ResetValuesForGameMode() = 0;
};

}  // namespace flipride
