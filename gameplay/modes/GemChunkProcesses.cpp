/*
 * Fills a chunk with pooled gems as it spawns, either filtered by chunk type or with one gem per
 * spawn point.
 */
#include "gameplay/modes/GemChunkProcesses.h"

#include "gameplay/track/CurrencySpawner.h"
#include "gameplay/track/TrovikChunk.h"

namespace flipride {

void SoftCurrencyChunkProcess::ProcessSpawnedChunk(TrovikChunk& chunk) {
  if (chunk.Type() == ChunkType::Normal || chunk.Type() == ChunkType::Special) SpawnSoftCurrency(chunk);
}

void BonusModeChunkProcess::ProcessSpawnedChunk(TrovikChunk& chunk) {
  for (const engine::Ref<CurrencySpawner>& spawner : chunk.currencySpawners) {
    // An empty spawner reference is skipped, and the chunk's remaining spawners still get their
    // gems.
    if (!spawner) continue;
    for (const engine::Vector3& point : spawner->WorldSpawnPoints()) SpawnPooledSoftCurrency(chunk, point);
  }
}

}  // namespace flipride
