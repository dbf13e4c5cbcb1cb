#pragma once

#include <functional>

#include "engine/asset/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/run/IRunSceneHost.h"
#include "gameplay/track/IChunkTracker.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace flipride {

class CameraRig;
class Chunk;
class Player;
class RunState;

// Runs rides on a hand-made track: spawns the bike at the spawn point,
// starts a run, ends it with a victory past the finish, and (when asked)
// starts the next ride a moment after each run ends. It is the run's scene
// host and chunk tracker, with the whole track as one chunk, and starts the
// track's camera rig.
class TrackRideHost : public engine::Component, public IRunSceneHost, public IChunkTracker {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneContext& context) override;

  // Spawns a new bike (replacing the current one) and starts a run.
  void StartRide();
  Player* CurrentPlayer() const;
  int RidesStarted() const { return ridesStarted_; }

  IChunkTracker* RunChunkTracker() override { return this; }
  int CurrentChunkIndex() const override { return 0; }
  engine::Vector3 GetCurrentChunkStartPoint() const override;
  void ResetCurrentChunk() override {}
  // Through the camera rig; at once without one.
  void MoveToRespawnPos(engine::Vector3 position, std::function<void()> done) override;
  void ResetValuesForGameMode() override;

  Chunk* CurrentChunk() override;
  Chunk* PreviousChunk() override { return nullptr; }
  Chunk* PeekNextChunk() override { return nullptr; }

  engine::Ref<RunState> runState;
  engine::Ref<engine::GameObject> bike;
  engine::Ref<engine::Transform> spawnPoint;
  engine::Ref<Chunk> chunk;
  // Initialised by the host before the first ride (a track has no scene
  // initializer).
  engine::Ref<CameraRig> cameraRig;
  // The project's physics step during rides.
  float physicsStep = 0.02f;
  // A bike past this x has ridden the whole track.
  float finishX = 1.0e9f;
  bool startOnStart = true;
  // Seconds after a run ends before the next ride; below 0, never.
  float restartDelay = -1.0f;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("bike", bike);
    v("spawnPoint", spawnPoint);
    v("chunk", chunk);
    v("cameraRig", cameraRig);
    v("physicsStep", physicsStep, engine::FieldFlags::Positive);
    v("finishX", finishX);
    v("startOnStart", startOnStart);
    v("restartDelay", restartDelay);
  }

 private:
  void OnRunFinished();
  engine::Routine RestartLater(float seconds);

  engine::Ref<Player> player_;
  engine::Ref<engine::GameObject> playerObject_;
  int ridesStarted_ = 0;
  bool subscribed_ = false;
};

}  // namespace flipride
