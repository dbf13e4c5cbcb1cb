/*
 * Samples the bike's position as it crosses road chunks and files the finished recordings in an
 * asset. Start subscribes to the run's events, FixedUpdate takes the regular samples and notices
 * chunk changes, and death or the end of the run closes the open recording through
 * RecordLastStepInChunk. One recording is open at a time in `activeRecording_`; closing it moves
 * it into the asset and trims that chunk's set. OnDestroy unsubscribes and hands the asset to
 * `storeAsset`.
 */
#include "devtools/chunks/ChunkRecorder.h"

#include "engine/loop/Time.h"
#include "gameplay/player/Player.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/RoadChunkManager.h"
#include "gameplay/track/TrovikChunk.h"

namespace ZK {

flipride::RunState* ChunkRecorder::Run() const {
  if (flipride::RunState* own = runState.Get()) return own;
  flipride::GameManager* manager = flipride::GameManager::Instance();
  return manager != nullptr ? manager->runState.Get() : nullptr;
}

flipride::TrovikChunk* ChunkRecorder::CurrentChunk() const {
  flipride::GameManager* manager = flipride::GameManager::Instance();
  flipride::RoadChunkManager* road = manager != nullptr ? manager->RoadChunkManager() : nullptr;
  return road != nullptr ? dynamic_cast<flipride::TrovikChunk*>(road->CurrentChunk()) : nullptr;
}

void ChunkRecorder::Start() {
  if (!recordingAsset) {
    SetEnabled(false);
    return;
  }
  flipride::RunState* run = Run();
  // The recorder stays enabled without a run: FixedUpdate still records and closes on chunk
  // changes, but spawn, death and finish go unnoticed.
  if (run == nullptr) return;
  // Kept so that OnDestroy unsubscribes from this same run even if `runState` or the game
  // manager's run has changed since.
  listening_ = run;
  run->playerSpawned.AddListener(Callback<flipride::Player*>{this, &ChunkRecorder::OnPlayerSpawn});
  run->playerDied.AddListener({this, &ChunkRecorder::OnPlayerDied});
  run->runFinished.AddListener({this, &ChunkRecorder::OnRunFinished});
}

void ChunkRecorder::OnDestroy() {
  if (flipride::RunState* run = listening_.Get()) {
    run->playerSpawned.RemoveListener(Callback<flipride::Player*>{this, &ChunkRecorder::OnPlayerSpawn});
    run->playerDied.RemoveListener({this, &ChunkRecorder::OnPlayerDied});
    run->runFinished.RemoveListener({this, &ChunkRecorder::OnRunFinished});
  }
  // Recordings gathered along the way are handed over for storing once, here, and not as each one
  // closes.
  if (ChunkRecordings* asset = recordingAsset.Get(); asset != nullptr && storeAsset) storeAsset(*asset);
}

void ChunkRecorder::FixedUpdate() {
  const int frame = engine::Time::frameCount();
  // Several fixed updates can fall in one rendered frame, so the gate counts frames: a sample at
  // frame 100 with a step of 30 puts the next at 130.
  if (frame < nextFrameUpdate_) return;
  // A recording whose player or chunk is gone is replaced without being stored. The gate does not
  // move, so the new one gets its first sample on the next fixed update.
  if (ChunkRecordingExtension::IsNullOrBroken(activeRecording_.get())) {
    BeginNewRecording();
    return;
  }
  nextFrameUpdate_ = frame + activeRecording_->framesPerStep;
  if (activeRecording_->chunk.Get() != CurrentChunk()) {
    // Closes before the new recording begins: the old one still refers to the chunk just left, so
    // its closing sample is in that chunk's space. The new recording then gets its first sample in
    // this same call.
    RecordLastStepInChunk(true);
    BeginNewRecording();
  }
  if (activeRecording_ == nullptr) return;
  activeRecording_->AddPoint();
  lastSampleFrame_ = frame;
}

void ChunkRecorder::BeginNewRecording() {
  // A bike spawned before this recorder started is the game manager's.
  if (!player_) {
    if (flipride::GameManager* manager = flipride::GameManager::Instance()) player_ = manager->CurrentPlayer();
  }
  activeRecording_ = std::make_unique<ChunkRecording>(framesPerStep, CurrentChunk(), player_.Get());
  lastSampleFrame_ = engine::Time::frameCount();
}

void ChunkRecorder::RecordLastStepInChunk(bool success) {
  if (ChunkRecordingExtension::IsNullOrBroken(activeRecording_.get())) return;
  ChunkRecordings* asset = recordingAsset.Get();
  if (asset == nullptr) return;
  // The closing sample's distance from the last regular one; a whole step
  // when the chunk change is seen on a sample frame.
  const int sinceLastSample = engine::Time::frameCount() - lastSampleFrame_;
  // With the last sample at frame 100 and a death at frame 112, the closing step is 12 frames.
  activeRecording_->Finish(sinceLastSample > 0 ? sinceLastSample : activeRecording_->framesPerStep, success);
  // Read before the recording is moved into the asset, because the trim below still needs the
  // chunk.
  flipride::TrovikChunk* chunk = activeRecording_->chunk.Get();
  asset->Add(std::move(*activeRecording_));
  asset->RemoveFirstWhileAbove(chunk, maxRecordingsPerChunk);
  activeRecording_.reset();
}

// A recording still open at a spawn is dropped unstored.
void ChunkRecorder::OnPlayerSpawn(flipride::Player* player) {
  player_ = player;
  BeginNewRecording();
}

void ChunkRecorder::OnPlayerDied() { RecordLastStepInChunk(false); }
void ChunkRecorder::OnRunFinished() { RecordLastStepInChunk(true); }

}  // namespace ZK
