#pragma once

#include <memory>
#include <string>

#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/loop/HeadlessEngine.h"

namespace engine {
class GameObject;
}

namespace flipride {

class Player;
class PlayerState;
class RunEndState;
class RunStartState;
class RunState;
class TrackRideHost;

// A headless engine with the bike's assets loaded and the run assets made in
// code, for tests that ride the bike.
class BikeWorld {
 public:
  explicit BikeWorld(double frameDelta = 1.0 / 60.0);
  ~BikeWorld();

  // An instance of a track prefab from assets/tracks ("test"); its host
  // spawns the bike and starts a run on its first frame unless told not to.
  engine::GameObject* SpawnTrack(const std::string& name = "test", bool startRide = true);
  TrackRideHost* host() const;

  Player* player() const;
  void Hold() { touch->Press(); }
  void Release() { touch->Release(); }
  // Frames until the bike is past x, the run ended, or the limit ran out.
  void RideUntilX(float x, int maxFrames);

  engine::HeadlessEngine engine;
  // Instantiate remaps references through the global registry.
  engine::TypeRegistry& types = engine::TypeRegistry::Global();
  std::unique_ptr<engine::AssetDatabase> db;
  RunState* runState = nullptr;
  PlayerState* playerState = nullptr;
  RunEndState* endState = nullptr;
  RunStartState* startState = nullptr;
  std::shared_ptr<engine::ScriptedTouchSource> touch;
  engine::GameObject* track = nullptr;
};

}  // namespace flipride
