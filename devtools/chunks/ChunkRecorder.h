#pragma once

#include <memory>

#include "devtools/chunks/ChunkRecording.h"
#include "devtools/chunks/ChunkRecordings.h"
#include "engine/asset/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "gameplay/run/RunState.h"

namespace flipride {
class Player;
class TrovikChunk;
}  // namespace flipride

namespace ZK {

// Developer tool of the game scene: records the bike's path through every
// road chunk (a sample each `framesPerStep` frames, in the chunk's local
// space), closing a recording as a success when the bike leaves the chunk or
// the run finishes and as a failure when it dies, and keeps the last
// `maxRecordingsPerChunk` per chunk in `recordingAsset`. Without an asset it
// switches itself off. Nothing in the game reads the recordings.
class ChunkRecorder : public engine::Component {
 public:
  int framesPerStep = 30;
  int maxRecordingsPerChunk = 10;
  engine::Ref<ChunkRecordings> recordingAsset;
  // The run whose events start and close recordings; the game manager's
  // when empty.
  engine::Ref<flipride::RunState> runState;

  template <class V>
  void Fields(V& v) {
    v("framesPerStep", framesPerStep, engine::FieldFlags::Positive);
    v("maxRecordingsPerChunk", maxRecordingsPerChunk, engine::FieldFlags::Positive);
    v("recordingAsset", recordingAsset);
    v("runState", runState);
  }

  ChunkRecordings* ActiveRecordingAsset() const { return recordingAsset.Get(); }
  const ChunkRecording* activeRecording() const { return activeRecording_.get(); }

  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  void BeginNewRecording();
  void RecordLastStepInChunk(bool success);

  // Called after the recordings asset changed; the game stores it.
  std::function<void(ChunkRecordings&)> storeAsset;

 protected:
  // The road chunk manager's current chunk when it is a game road chunk.
  virtual flipride::TrovikChunk* CurrentChunk() const;

 private:
  void OnPlayerSpawn(flipride::Player* player);
  void OnPlayerDied();
  void OnRunFinished();
  flipride::RunState* Run() const;

  std::unique_ptr<ChunkRecording> activeRecording_;
  engine::Ref<flipride::Player> player_;
  engine::Ref<flipride::RunState> listening_;
  int nextFrameUpdate_ = 0;
  // Frame of the active recording's last regular sample.
  int lastSampleFrame_ = 0;
};

// Pauses the game on the middle mouse button in the editor; no operations
// here.
class EditorMiddleMousePause : public engine::Component {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace ZK
