/*
 * Runs rides in a loop around a shared RunState. StartRide replaces the bike and starts the run,
 * and Update ends it with a victory past the finish. The runFinished event then leads through
 * OnRunFinished to RestartLater and back to StartRide.
 */
#include "gameplay/track/TestTrackHost.h"

#include <memory>

#include "engine/asset/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "gameplay/player/BikeParts.h"
#include "gameplay/track/Chunk.h"
#include "gameplay/track/TestTrackMode.h"

namespace flipride {

void TestTrackHost::RemapReferences(const engine::CloneContext& context) {
  engine::TypeRegistry::Remap(*this, context);
}

void TestTrackHost::Start() {
  if (RunState* run = runState.Get()) {
    // Subscribed before the first StartRide, so the end of that ride is heard too.
    run->runFinished.AddListener({this, &TestTrackHost::OnRunFinished});
    subscribed_ = true;
  }
  if (startOnStart) StartRide();
}

void TestTrackHost::OnDestroy() {
  if (subscribed_) {
    if (RunState* run = runState.Get()) {
      run->runFinished.RemoveListener({this, &TestTrackHost::OnRunFinished});
      // Another host may have taken over the run state since; its registration must stay.
      if (run->GameManager() == this) run->Initialize(nullptr);
    }
    subscribed_ = false;
  }
}

Player* TestTrackHost::CurrentPlayer() const { return player_.Get(); }

engine::Vector3 TestTrackHost::GetCurrentChunkStartPoint() const {
  return spawnPoint ? spawnPoint->position() : transform()->position();
}

Chunk* TestTrackHost::CurrentChunk() { return chunk.Get(); }

void TestTrackHost::StartRide() {
  RunState* run = runState.Get();
  const engine::GameObject* bikeTemplate = bike.Get();
  if (!run || !bikeTemplate) return;
  if (playerObject_) engine::Object::Destroy(playerObject_.Get());

  engine::Time::SetFixedDeltaTime(physicsStep);
  // The run has its host before the bike is announced and the run starts, so code reacting to
  // either can reach it.
  run->Initialize(this);
  const engine::Vector3 at = GetCurrentChunkStartPoint();
  engine::GameObject* spawned = engine::Instantiate(*bikeTemplate, at, 0.0f);
  playerObject_ = spawned;
  player_ = spawned ? spawned->GetComponent<Player>() : nullptr;
  ++ridesStarted_;
  if (player_) run->playerSpawned.Raise(player_.Get());

  // A mode already set is kept, so later rides reuse the one made here.
  if (run->Mode() == nullptr) run->SetNewMode(std::make_shared<TestTrackMode>());
  run->StartRun();
}

void TestTrackHost::Update() {
  RunState* run = runState.Get();
  const Player* p = player_.Get();
  if (run && p && run->IsRunning() && !p->IsDead() && p->transform()->position().x > finishX) {
    run->Finish(DeathReason::None, EndState::Victory);
  }
}

void TestTrackHost::OnRunFinished() {
  // A delay of 0 still restarts, through the routine; a negative one ends the loop.
  if (restartDelay >= 0.0f) StartRoutine(RestartLater(restartDelay));
}

engine::Routine TestTrackHost::RestartLater(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  StartRide();
}

}  // namespace flipride
