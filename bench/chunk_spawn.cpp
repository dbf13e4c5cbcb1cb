// The cost of one road chunk spawn (instantiate, place, hand to the chunk
// process, events) with the world 0 chunks, and of one spawn through the
// periodic check with the strip kept short behind a moving target. Run by
// hand: build/bench/chunk_spawn

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "gameplay/track/RoadChunkManager.h"

#ifndef FLIPRIDE_SOURCE_DIR
#define FLIPRIDE_SOURCE_DIR "."
#endif

namespace {

struct Road {
  engine::HeadlessEngine engine;
  engine::AssetDatabase db{engine::TypeRegistry::Global()};
  flipride::RoadChunkManager* manager = nullptr;
  engine::Transform* target = nullptr;

  Road() {
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    flipride::RegisterGameplayTypes(engine::TypeRegistry::Global());
    if (!db.LoadFolder(std::filesystem::path(FLIPRIDE_SOURCE_DIR) / "assets" / "chunks")) {
      throw std::runtime_error("the chunk assets failed to load");
    }
    target = engine::GameObject::Create("Target")->transform();
    manager = engine::GameObject::Create("Road")->AddComponent<flipride::RoadChunkManager>();
    manager->activeChunksAhead = 3;
    manager->activeChunksBehind = 1;
    manager->SetChunkSpawnTarget(target);
    manager->Initialize();
    manager->SetChunkCollection(db.Find<flipride::ChunkCollection>("World0Road"));
    manager->InitializeStartChunk();
    manager->InitializeNonStartChunks();
  }
};

void BM_SpawnChunk(benchmark::State& state) {
  Road road;
  for (auto _ : state) {
    flipride::Chunk* chunk = road.manager->SpawnNextChunk();
    benchmark::DoNotOptimize(chunk);
    state.PauseTiming();
    engine::Object::Destroy(chunk->gameObject());
    road.engine.StepFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SpawnChunk);

// Five frames a check: the target runs ahead by one chunk's length per check.
void BM_RideFiveFrames(benchmark::State& state) {
  Road road;
  for (auto _ : state) {
    road.target->SetPosition(engine::Vector3(road.manager->SpawnProgressionX() - 100.0f, 0.0f, 0.0f));
    road.engine.StepFrames(5);
  }
  state.counters["chunks"] = static_cast<double>(road.manager->CurrentChunksSpawned());
}
BENCHMARK(BM_RideFiveFrames);

}  // namespace

BENCHMARK_MAIN();
