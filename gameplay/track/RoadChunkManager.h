#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/events/EventAction.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "gameplay/track/BaseChunkManager.h"

namespace engine {
class Asset;
}

namespace flipride {

class FlowDirector;
class FlowDirectorConfig;
class TrovikChunk;

// The chunk manager of the road the bike rides on. Beyond the base it
// chooses each chunk by difficulty (the flow director supplies one
// difficulty per chunk, a grab bag per difficulty the chunk), puts the
// chunks that must come first into the override queue (the first-run
// tutorial chunk, the world's remaining introduction chunks), hands every
// spawned chunk to the mode's chunk process, and answers the revive: where
// the current chunk starts, and resetting its elements.
//
// The road of an endless run opens with the start chunk, then the tutorial
// chunk while the first-run tutorial is not finished, then the world's
// introduction chunks from the saved progress on, then chunks chosen by
// difficulty.
class RoadChunkManager : public BaseChunkManager {
 public:
  // One-shot: the next chunk chosen by difficulty must have currency
  // spawners; cleared when used, also when a fallback supplies the chunk.
  bool SpawnNextChunkWithSpawners = false;
  // Raised after the chunk process ran, for every spawned chunk (null when
  // the chunk is no TrovikChunk).
  ZK::EventActionOf<TrovikChunk*> TrovikChunkSpawned;
  // An asset implementing IFirstRunTutorial.
  engine::Ref<engine::Asset> firstRunTutorial;
  engine::Ref<FlowDirectorConfig> directorConfig;
  std::int32_t flowDirectorSpawnIndex = 0;

  template <class V>
  void Fields(V& v) {
    BaseChunkManager::Fields(v);
    v("firstRunTutorial", firstRunTutorial);
  }

  RoadChunkManager();
  ~RoadChunkManager() override;
  void OnDestroy() override;

  // Stores the configuration and builds the run's director from it and the
  // manager's generator; once per run, after the style and the seed.
  void SetFlowDirectorConfig(FlowDirectorConfig* config);
  // Rebuilds the grab bags when the collection differs from the one they
  // were built from.
  void SetChunkCollection(ChunkCollection* collection) override;
  void TrySpawnWorldFtueChunks();
  void TrySpawnTutorialChunks();
  void TrySpawnBonusLetterChunk() {}
  void TrySpawnHelpStartBonusModeChunk() {}
  // The world position of the current chunk's start marker (the revive
  // point); the origin without a current chunk.
  engine::Vector3 GetCurrentChunkStartPoint() const;
  void ResetCurrentChunk();
  // The run state's director, or none.
  flipride::FlowDirector* FlowDirector() const;

  std::vector<Chunk*> SpawnNextChunks(std::int32_t amount) override;

  // ---- shared by every road manager: they survive scene reloads ----
  static ChunkCollection* LastInitializedCollection() { return lastInitializedCollection.Get(); }
  static const std::map<std::int32_t, std::vector<engine::Ref<Chunk>>>& ChunkGrabBag() { return chunkGrabBag; }
  static Chunk* LastChunkInBag(std::int32_t difficulty);
  // Forgets the bags (tests, a new engine).
  static void ResetSharedState();

  Chunk* GetChunkFlowDirector();
  Chunk* GetGrabBagChunk(std::int32_t difficulty, bool searchForSpawners);

 protected:
  void ChunkInitialization() override;
  bool IsChunkDuplicate(const Chunk* chunk) const override;
  Chunk* SpawnChunk(Chunk& chunkTemplate) override;
  void ProcessSpawnedChunk(Chunk& instance) override;

 private:
  void InitializeDirector();
  void ForgetDirector();
  void InitializeChunkCollection();
  std::int32_t NextDifficulty(std::int32_t index);
  Chunk* DrawFromBag(std::vector<engine::Ref<Chunk>>& bag, std::int32_t difficulty, bool searchForSpawners) const;
  // Any Normal chunk (seeded) for a difficulty without chunks; none, with an
  // error line, when the collection has no Normal chunk at all.
  Chunk* RandomNormalChunk(std::int32_t difficulty);

  std::unique_ptr<flipride::FlowDirector> director_;

  static inline engine::Ref<ChunkCollection> lastInitializedCollection;
  static inline std::map<std::int32_t, std::vector<engine::Ref<Chunk>>> chunkGrabBag;
  static inline std::map<std::int32_t, engine::Ref<Chunk>> lastChunkInBag;
};

}  // namespace flipride
