/*
 * Drives rides on a track and links the run to its camera rig. Start subscribes to the end of the
 * run, readies the rig and may launch the first ride; Update watches for the finish, and
 * OnRunFinished schedules the next ride. Respawn moves and value resets asked of the host are
 * passed on to the rig.
 */
#include "gameplay/track/TrackRideHost.h"

#include <memory>

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "gameplay/camera/CameraRig.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/track/Chunk.h"
#include "gameplay/track/TrackRideMode.h"

namespace flipride {

void TrackRideHost::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void TrackRideHost::Start() {
  if (RunState* run = runState.Get()) {
    run->runFinished.AddListener({this, &TrackRideHost::OnRunFinished});
    subscribed_ = true;
  }
  // Comes before StartRide, so the rig is ready when the bike is spawned and announced.
  if (CameraRig* rig = cameraRig.Get()) rig->Initialize();
  if (startOnStart) StartRide();
}

void TrackRideHost::OnDestroy() {
  if (subscribed_) {
    if (RunState* run = runState.Get()) {
      run->runFinished.RemoveListener({this, &TrackRideHost::OnRunFinished});
      if (run->GameManager() == this) run->Initialize(nullptr);
    }
    subscribed_ = false;
  }
}

Player* TrackRideHost::CurrentPlayer() const { return player_.Get(); }

engine::Vector3 TrackRideHost::GetCurrentChunkStartPoint() const {
  return spawnPoint ? spawnPoint->position() : transform()->position();
}

Chunk* TrackRideHost::CurrentChunk() { return chunk.Get(); }

void TrackRideHost::MoveToRespawnPos(engine::Vector3 position, std::function<void()> done) {
  if (CameraRig* rig = cameraRig.Get()) {
    // The callback is moved into the rig, which then has the task of calling it.
    rig->MoveToRespawnPos(position, std::move(done));
  } else if (done) {
    done();
  }
}

void TrackRideHost::ResetValuesForGameMode() {
  if (CameraRig* rig = cameraRig.Get()) rig->ResetValuesForGameMode();
}

void TrackRideHost::StartRide() {
  RunState* run = runState.Get();
  const engine::GameObject* bikeTemplate = bike.Get();
  // Checked before the old bike is destroyed, so a failed start leaves the current one in place.
  if (!run || !bikeTemplate) return;
  if (playerObject_) engine::Object::Destroy(playerObject_.Get());

  engine::Time::SetFixedDeltaTime(physicsStep);
  run->Initialize(this);
  const engine::Vector3 at = GetCurrentChunkStartPoint();
  engine::GameObject* spawned = engine::Instantiate(*bikeTemplate, at, 0.0f);
  playerObject_ = spawned;
  // Null when the template has no Player: the run still starts, but no spawn is announced and
  // Update cannot declare a victory.
  player_ = spawned ? spawned->GetComponent<Player>() : nullptr;
  ++ridesStarted_;
  if (player_) run->playerSpawned.Raise(player_.Get());

  if (run->Mode() == nullptr) run->SetNewMode(std::make_shared<TrackRideMode>());
  run->StartRun();
}

void TrackRideHost::Update() {
  RunState* run = runState.Get();
  const Player* p = player_.Get();
  // The comparison is strict: with finishX at 200, a bike at 200 rides on and one at 200.1 wins. A
  // dead bike that slides over the line does not win.
  if (run && p && run->IsRunning() && !p->IsDead() && p->transform()->position().x > finishX) {
    run->Finish(DeathReason::None, EndState::Victory);
  }
}

void TrackRideHost::OnRunFinished() {
  if (restartDelay >= 0.0f) StartRoutine(RestartLater(restartDelay));
}

engine::Routine TrackRideHost::RestartLater(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  StartRide();
}

}  // namespace flipride
