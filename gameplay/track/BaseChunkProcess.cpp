/*
 * Fills a chunk with pooled gems. SpawnSoftCurrency walks the chunk's spawners and their world
 * points, SpawnPooledGem chooses the single or double pool, and PlaceFrom takes a gem from that
 * pool, places it and registers it with the chunk. A missing controller, pool or gem yields null
 * and leaves the point empty without stopping the rest.
 */
#include "gameplay/track/BaseChunkProcess.h"

#include "engine/object/GameObject.h"
#include "gameplay/modes/BoosterManager.h"
#include "gameplay/scoring/CurrencyPool.h"
#include "gameplay/scoring/PoolController.h"
#include "gameplay/track/CurrencySpawner.h"
#include "gameplay/track/TrovikChunk.h"

namespace flipride {

namespace {

CurrencyPickup* PlaceFrom(CurrencyPool* pool, TrovikChunk& chunk, engine::Vector3 point) {
  CurrencyPickup* gem = pool ? pool->Activate(false) : nullptr;
  if (gem == nullptr) return nullptr;
  gem->transform()->SetPositionAndRotation(point, engine::Quaternion::identity());
  // Registered only after a successful activation, so the chunk's list gets no null entries from
  // here.
  chunk.AddPooledCurrency(gem);
  return gem;
}

}  // namespace

bool BaseChunkProcess::IsGemDoublerActive() {
  const BoosterManager* boosters = BoosterManager::Instance();
  // Without a booster manager the doubler counts as off, and single gems are placed.
  return boosters != nullptr && boosters->IsBoosterActive(BoosterID::SoftGemDoubler);
}

void BaseChunkProcess::SpawnSoftCurrency(TrovikChunk& chunk) {
  const bool doubler = IsGemDoublerActive();
  for (const engine::Ref<CurrencySpawner>& spawner : chunk.currencySpawners) {
    // An empty spawner slot is skipped, and the remaining spawners still get their gems.
    if (!spawner) continue;
    for (const engine::Vector3& point : spawner->WorldSpawnPoints()) SpawnPooledGem(chunk, point, doubler);
  }
}

CurrencyPickup* BaseChunkProcess::SpawnPooledGem(TrovikChunk& chunk, engine::Vector3 point, bool doubler) {
  return doubler ? SpawnPooledSoftDoubleCurrency(chunk, point) : SpawnPooledSoftCurrency(chunk, point);
}

CurrencyPickup* BaseChunkProcess::SpawnPooledSoftCurrency(TrovikChunk& chunk, engine::Vector3 point) {
  const PoolController* pools = PoolController::Instance();
  return PlaceFrom(pools ? pools->SoftCurrencyPool() : nullptr, chunk, point);
}

CurrencyPickup* BaseChunkProcess::SpawnPooledSoftDoubleCurrency(TrovikChunk& chunk, engine::Vector3 point) {
  const PoolController* pools = PoolController::Instance();
  return PlaceFrom(pools ? pools->SoftDoubleCurrencyPool() : nullptr, chunk, point);
}

}  // namespace flipride
