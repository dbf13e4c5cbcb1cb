#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/events/EventAction.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/platform/Stopwatch.h"
#include "gameplay/boot/OrderedBehaviour.h"
#include "gameplay/track/Chunk.h"
#include "gameplay/track/ChunkCollection.h"
#include "gameplay/track/IChunkTracker.h"
#include "gameplay/track/SpawnStyle.h"

namespace flipride {

class RunState;

// Keeps a strip of chunks around a moving target (the bike): spawns them
// ahead, each start marker on the previous end marker, notices when the
// target passes the current chunk's end, and removes chunks far enough
// behind. The periodic check runs on every 5th frame once both stages of
// the strip are built, and spawns at most one chunk per check.
//
// The game manager sets, per run: the style, the target, the collection,
// the seed of seeded runs; then InitializeStartChunk, and at the run state's
// initializeChunks, InitializeNonStartChunks.
//
// The spawn position is kept relative to the manager's own transform, so it
// follows the physics origin shift of long runs (the shift moves every scene
// root, the chunks and the manager alike).
class BaseChunkManager : public OrderedBehaviour, public IChunkTracker {
 public:
  static constexpr const char* CONTROLLER_CATEGORY = "ChunkController";
  static constexpr const char* CATEGORY = "Chunk Manager";
  static constexpr int kCheckInterval = 5;

  engine::Ref<RunState> runstate;
  // Raised after every spawn with the new chunk.
  ZK::EventActionOf<Chunk*> ChunkSpawned;
  // Raised after the target passed into the next chunk, with that chunk.
  ZK::EventActionOf<Chunk*> CurrentChunkChanged;
  // Raised one frame after a spawn, with that chunk.
  ZK::EventActionOf<Chunk*> ChunkFrameTimeTaken;
  // Raised after CurrentChunkChanged with the new current index.
  ZK::EventActionOf<std::int32_t> ChunkIndexChanged;
  engine::Ref<ChunkCollection> currentCollection;
  SpawnStyle spawnStyle = SpawnStyle::Endless;
  std::int32_t activeChunksBehind = 1;
  std::int32_t activeChunksAhead = 3;
  bool useStartChunk = true;
  // Chunks added at every chunk change in the Endless style.
  std::int32_t chunksPerSpawn = 1;
  // The object whose x is followed.
  engine::Ref<engine::Transform> chunkSpawnTarget;

  template <class V>
  void Fields(V& v) {
    v("runstate", runstate);
    v("currentCollection", currentCollection);
    v("spawnStyle", spawnStyle);
    v("activeChunksBehind", activeChunksBehind);
    v("activeChunksAhead", activeChunksAhead);
    v("useStartChunk", useStartChunk);
    v("chunksPerSpawn", chunksPerSpawn);
    v("chunkSpawnTarget", chunkSpawnTarget);
  }

  BaseChunkManager() = default;
  BaseChunkManager(const BaseChunkManager&) = delete;
  BaseChunkManager& operator=(const BaseChunkManager&) = delete;

  void Initialize() override;
  void Update() override;

  // IChunkTracker
  Chunk* CurrentChunk() override { return currentChunk_.Get(); }
  Chunk* PreviousChunk() override { return previousChunk_.Get(); }
  Chunk* PeekNextChunk() override { return GetChunkByIndex(currentChunkIndex_ + 1); }

  // ---- set per run ----
  void SetSpecificSeed(std::int32_t seed);
  void SetStyle(SpawnStyle style) { spawnStyle = style; }
  void SetChunkSpawnTarget(engine::Transform* target) { chunkSpawnTarget = target; }
  // Spawned before any chosen chunk, one per spawn, in queue order.
  void QueueOverrideChunk(Chunk* chunkTemplate) { overrideChunks.emplace_back(chunkTemplate); }
  // A missing collection is ignored.
  virtual void SetChunkCollection(ChunkCollection* collection);
  void InitializeStartChunk();
  void InitializeNonStartChunks();

  // ---- spawning ----
  virtual Chunk* SpawnNextChunk();
  virtual std::vector<Chunk*> SpawnNextChunks(std::int32_t amount);
  std::vector<Chunk*> SpawnChunks(const std::vector<Chunk*>& templates);
  // Every chunk of the collection, whatever its type, in list order.
  std::vector<Chunk*> SpawnAllCollectionChunksFixed();

  // ---- queries ----
  SpawnStyle Style() const { return spawnStyle; }
  bool IsEndless() const { return spawnStyle == SpawnStyle::Endless; }
  bool IsFixedLevel() const { return spawnStyle == SpawnStyle::FixedChunk; }
  bool HasStartChunkToSpawn() const { return useStartChunk; }
  // Null when i is outside the list or its chunk is gone.
  Chunk* GetChunkByIndex(std::int32_t i) const;
  bool HasSpecialChunkQueued() const { return !overrideChunks.empty(); }
  bool IsInTimedLevelMode() const;
  // Where the next chunk's start marker goes, in world space.
  engine::Vector3 CurrentSpawnPos() const;
  float SpawnProgressionX() const { return CurrentSpawnPos().x; }
  std::int32_t RandomSeed() const { return randomSeed_; }
  engine::SeededRandom* RandomGenerator() const { return randomGenerator_.get(); }
  bool IsStartInitialized() const { return isStartInitialized_; }
  bool IsFullyInitialized() const { return isFullyInitialized_; }
  // Every chunk spawned in this run, in road order; never shortened, so an
  // index names the same chunk for the whole run.
  const std::vector<engine::Ref<Chunk>>& ActiveChunks() const { return activeChunks; }
  std::int32_t CurrentChunkIndex() const { return currentChunkIndex_; }
  std::int32_t CurrentChunkCount() const { return currentChunkCount_; }
  std::int32_t CurrentChunksSpawned() const { return currentChunksSpawned_; }
  Chunk* LastChunkSpawned() const { return lastChunkSpawned_.Get(); }
  ChunkCollection* CurrentCollection() const { return currentCollection.Get(); }

 protected:
  virtual void ChunkInitialization() {}
  // A uniform pick with the manager's generator among the candidates other
  // than the last template spawned; none when there is no other.
  virtual Chunk* GetNextRandomChunk(const std::vector<Chunk*>& candidates);
  virtual bool IsChunkDuplicate(const Chunk* chunkTemplate) const;
  virtual Chunk* SpawnChunk(Chunk& chunkTemplate);
  virtual Chunk* CreateChunkGO(Chunk& chunkTemplate);
  virtual void ProcessSpawnedChunk(Chunk& /*instance*/) {}
  virtual void DestroyOldChunk();

  Chunk* CurrentChunkInstance() const { return currentChunk_.Get(); }
  // One template from the front of the override queue spawned alone; false
  // when the queue is empty.
  bool TrySpawnOverride(std::vector<Chunk*>& spawned);
  // The chunk at `index` minus behind-count minus one, when there is one.
  Chunk* ChunkToRemove() const;

  std::deque<engine::Ref<Chunk>> overrideChunks;
  std::vector<engine::Ref<Chunk>> activeChunks;

 private:
  void AppendActive(Chunk* instance);
  void AppendActive(const std::vector<Chunk*>& instances);
  void RefreshCurrentAndPrevious();
  Chunk* ChunkOrFirst(std::int32_t index) const;
  void CheckChunkChange();
  engine::Routine ReportFrameTime(engine::Ref<Chunk> instance, engine::Stopwatch stopwatch);

  std::unique_ptr<engine::SeededRandom> randomGenerator_;
  std::int32_t randomSeed_ = 0;
  // The spawn position in the manager's own space.
  engine::Vector3 localSpawnPos_ = engine::Vector3::zero();
  bool isStartInitialized_ = false;
  bool isFullyInitialized_ = false;
  engine::Ref<Chunk> currentChunk_;
  engine::Ref<Chunk> previousChunk_;
  engine::Ref<Chunk> lastChunkSpawned_;
  std::int32_t currentChunkIndex_ = 0;
  std::int32_t currentChunkCount_ = 0;
  std::int32_t currentChunksSpawned_ = 0;
  std::int32_t slowUpdate_ = 0;
};

}  // namespace flipride
