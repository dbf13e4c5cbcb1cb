/*
 * Replaces the base manager's instantiate and destroy steps with pools keyed by chunk id.
 * SetChunkCollection must run before the first spawn, because CreateChunkGO finds no pool
 * otherwise and the spawn fails.
 */
#include "gameplay/track/BackgroundChunkManager.h"

#include "core/log/DevLog.h"
#include "engine/object/GameObject.h"

namespace flipride {

void BackgroundChunkManager::SetChunkCollection(ChunkCollection* collection) {
  BaseChunkManager::SetChunkCollection(collection);
  if (collection == nullptr) return;
  chunkPools.clear();
  for (Chunk* chunk : collection->GetAllChunks()) {
    ChunkPool* pool = gameObject()->AddComponent<ChunkPool>();
    pool->template_ = chunk;
    pool->Initialize();
    // Taking an instance and handing it straight back leaves it waiting in the pool for the first
    // spawn.
    pool->Deactivate(pool->Activate(false), true);
    chunkPools.emplace(chunk->ID(), pool);
  }
}

ChunkPool* BackgroundChunkManager::PoolFor(const Chunk& chunk) const {
  auto it = chunkPools.find(chunk.ID());
  return it == chunkPools.end() ? nullptr : it->second.Get();
}

Chunk* BackgroundChunkManager::CreateChunkGO(Chunk& chunkTemplate) {
  ChunkPool* pool = PoolFor(chunkTemplate);
  if (pool == nullptr) {
    ZK::DevLog::LogError(CATEGORY, "No pool for background chunk {0}.", chunkTemplate.ID());
    return nullptr;
  }
  Chunk* instance = pool->Activate(false);
  if (instance == nullptr) return nullptr;
  // SpawnChunk then shifts the instance relative to where it stands, so a reused one must first
  // leave its old place.
  instance->transform()->SetPositionAndAngle(CurrentSpawnPos(), 0.0f);
  instance->gameObject()->SetActive(true);
  return instance;
}

void BackgroundChunkManager::DestroyOldChunk() {
  Chunk* old = ChunkToRemove();
  if (old == nullptr) return;
  if (ChunkPool* pool = PoolFor(*old)) pool->Deactivate(old, true);
}

}  // namespace flipride
