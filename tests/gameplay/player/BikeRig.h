#pragma once

#include <functional>
#include <memory>

#include "engine/loop/HeadlessEngine.h"
#include "engine/math/Vector2.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/run/IRunSceneHost.h"
#include "gameplay/run/RunStartState.h"
#include "gameplay/track/Chunk.h"
#include "gameplay/track/IChunkTracker.h"

namespace flipride {

// Layers of the rigs: the bike on 3, road on 6, obstacles on 7.
inline constexpr int kBikeLayer = 3;
inline constexpr int kRoadLayer = 6;
inline constexpr int kObstacleLayer = 7;
inline constexpr int kRoadMask = 1 << kRoadLayer;
inline constexpr int kObstacleMask = 1 << kObstacleLayer;

// The run assets, made in code and owned by the test.
struct RunAssets {
  RunAssets();
  std::unique_ptr<RunState> runState;
  std::unique_ptr<RunEndState> endState;
  std::unique_ptr<RunStartState> startState;
  std::unique_ptr<PlayerState> playerState;
  // Starts a run of a mode that never revives.
  void StartRun();
};

// A static road edge with a road piece, on the road layer.
engine::GameObject* MakeRoad(engine::Vector2 from, engine::Vector2 to, RoadPieceType type = RoadPieceType::Static,
                             int layer = kRoadLayer);

// A bike made in code: a frame body without colliders (so its mass is its
// own), grounders under where the wheels would be, and the parts wired the
// way the template wires them. `configure` runs before the bike wakes.
struct BikeRig {
  struct Parts {
    engine::GameObject* root = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    Player* player = nullptr;
    PlayerInput* input = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerCollisionChecker* checker = nullptr;
    PlayerStuntChecker* stunt = nullptr;
    Grounder* front = nullptr;
    Grounder* back = nullptr;
    Grounder* bottom = nullptr;
  };

  static Parts Build(RunAssets& run, engine::Vector2 position, const std::function<void(Parts&)>& configure = {});
};

// Scene host whose single chunk sits where the test puts it.
class ChunkHost : public engine::Component, public IRunSceneHost, public IChunkTracker {
 public:
  IChunkTracker* RunChunkTracker() override { return this; }
  int CurrentChunkIndex() const override { return 0; }
  engine::Vector3 GetCurrentChunkStartPoint() const override { return {}; }
  void ResetCurrentChunk() override {}
  void MoveToRespawnPos(engine::Vector3, std::function<void()> done) override { done(); }
  void ResetValuesForGameMode() override {}
  Chunk* CurrentChunk() override { return chunk; }
  Chunk* PreviousChunk() override { return nullptr; }
  Chunk* PeekNextChunk() override { return nullptr; }
  Chunk* chunk = nullptr;
};

}  // namespace flipride
