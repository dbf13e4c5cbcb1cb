/*
 * Chooses the chunk templates that continue the road. SpawnNextChunks serves queued overrides
 * first, then takes a difficulty from the flow director and a chunk from the bag of that
 * difficulty, with a random Normal chunk as the fallback. This manager owns its director, but the
 * run state is handed a plain pointer to it, so the run state has to be updated before the
 * director is destroyed. The bags are static, shared by the managers and rebuilt when the
 * collection changes.
 */
#include "gameplay/track/RoadChunkManager.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "core/util/RandomExtensions.h"
#include "engine/object/GameObject.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/run/RunState.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/run/ports/TutorialsPorts.h"
#include "gameplay/track/BaseChunkProcess.h"
#include "gameplay/track/ChunkLog.h"
#include "gameplay/track/FlowDirector.h"
#include "gameplay/track/TrovikChunk.h"
#include "gameplay/worlds/WorldProgressSources.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {

namespace {

// Loads of spikes tried for one missing difficulty before giving up: a
// spike without steps adds nothing to the sequence.
constexpr int kSpikeLoadAttempts = 16;

// Removes one entry at most; a null chunk or one that is not in the bag leaves the bag as it was.
void RemoveFirst(std::vector<engine::Ref<Chunk>>& bag, const Chunk* chunk) {
  if (chunk == nullptr) return;
  auto it = std::find_if(bag.begin(), bag.end(), [chunk](const engine::Ref<Chunk>& c) { return c.Get() == chunk; });
  if (it != bag.end()) bag.erase(it);
}

// Drops references whose chunk is gone, so that a draw cannot pick an empty one.
std::vector<Chunk*> Present(const std::vector<engine::Ref<Chunk>>& list) {
  std::vector<Chunk*> out;
  for (const engine::Ref<Chunk>& c : list) {
    if (c) out.push_back(c.Get());
  }
  return out;
}

}  // namespace

RoadChunkManager::RoadChunkManager() = default;

RoadChunkManager::~RoadChunkManager() = default;

void RoadChunkManager::OnDestroy() { ForgetDirector(); }

// ---- director ----

void RoadChunkManager::SetFlowDirectorConfig(FlowDirectorConfig* config) {
  directorConfig = config;
  InitializeDirector();
}

void RoadChunkManager::InitializeDirector() {
  // The run state drops the old director before it goes.
  const std::unique_ptr<flipride::FlowDirector> previous = std::move(director_);
  if (!directorConfig) {
    if (!IsInTimedLevelMode()) LogChunkWarning(CATEGORY, "No director config was set. Director not initialized.");
  }
  // A configuration the director cannot walk was reported when it loaded;
  // the run takes the difficulty-1 road instead.
  if (!directorConfig || !directorConfig->IsValid()) {
    // director_ is already null after the move above, so the manager and the run state agree that
    // there is no director.
    if (runstate) runstate->SetFlowDirector(nullptr);
    return;
  }
  // The director is built from a dereferenced generator, so one must exist by now. A generator
  // that was seeded earlier is kept, and with it the chosen seed.
  if (RandomGenerator() == nullptr) SetSpecificSeed(RandomSeed());
  director_ = std::make_unique<flipride::FlowDirector>(*directorConfig, *RandomGenerator());
  if (runstate) runstate->SetFlowDirector(director_.get());
}

// The run state outlives the scene: it must not keep a director that goes
// with this manager (but keeps one a newer manager gave it).
void RoadChunkManager::ForgetDirector() {
  if (runstate && director_ && runstate->FlowDirector() == director_.get()) runstate->SetFlowDirector(nullptr);
  director_.reset();
}

// The run state's pointer decides, not director_: a director put there by another manager is used
// here too.
flipride::FlowDirector* RoadChunkManager::FlowDirector() const { return runstate ? runstate->FlowDirector() : nullptr; }

// ---- collection and bags ----

void RoadChunkManager::SetChunkCollection(ChunkCollection* collection) {
  BaseChunkManager::SetChunkCollection(collection);
  // Because the bags are static, a new manager given the same collection goes on with the partly
  // drawn bags.
  if (currentCollection && currentCollection.Get() != lastInitializedCollection.Get()) InitializeChunkCollection();
}

void RoadChunkManager::InitializeChunkCollection() {
  chunkGrabBag.clear();
  lastChunkInBag.clear();
  for (Chunk* chunk : currentCollection->GetAllChunksOfType(ChunkType::Normal)) {
    // The test must come before the next line, which creates the bag: it resets the last chunk
    // once for each difficulty found.
    if (!chunkGrabBag.contains(chunk->difficulty)) lastChunkInBag[chunk->difficulty] = nullptr;
    chunkGrabBag[chunk->difficulty].emplace_back(chunk);
  }
  lastInitializedCollection = currentCollection;
}

Chunk* RoadChunkManager::LastChunkInBag(std::int32_t difficulty) {
  auto it = lastChunkInBag.find(difficulty);
  return it == lastChunkInBag.end() ? nullptr : it->second.Get();
}

void RoadChunkManager::ResetSharedState() {
  lastInitializedCollection = nullptr;
  chunkGrabBag.clear();
  lastChunkInBag.clear();
}

// ---- chunks that come first ----

void RoadChunkManager::ChunkInitialization() { TrySpawnTutorialChunks(); }

void RoadChunkManager::TrySpawnTutorialChunks() {
  const auto* tutorial = dynamic_cast<const IFirstRunTutorial*>(firstRunTutorial.Get());
  // A missing asset, or one that does not implement the interface, counts as no tutorial.
  if (tutorial == nullptr || !(tutorial->IsNotStarted() || tutorial->IsStarted())) return;
  if (TrovikChunk* chunk = tutorial->TutorialChunk()) QueueOverrideChunk(chunk);
}

void RoadChunkManager::TrySpawnWorldFtueChunks() {
  const std::shared_ptr<BaseMode> mode = runstate ? runstate->Mode() : nullptr;
  // Having no mode counts as permission; only a mode that refuses stops the queue.
  if (mode != nullptr && !mode->AreFtueChunksAllowed()) return;
  const WorldSettings* world = CurrentWorldSettings();
  if (world == nullptr || world->ftueChunks.empty()) return;
  const IWorldChunkProgress* progress = Port<IWorldChunkProgress>::Current();
  // A missing progress source or a negative count becomes 0 before the cast to an unsigned index.
  const std::size_t passed = static_cast<std::size_t>(std::max(0, progress ? progress->ChunksPassedInWorld() : 0));
  // With 5 introduction chunks and 2 passed, entries 2, 3 and 4 are queued; a count of 5 or more
  // queues nothing.
  for (std::size_t i = passed; i < world->ftueChunks.size(); ++i) QueueOverrideChunk(world->ftueChunks[i].Get());
}

// ---- choosing ----

std::vector<Chunk*> RoadChunkManager::SpawnNextChunks(std::int32_t amount) {
  std::vector<Chunk*> spawned;
  // An override takes the whole call: `amount` is not applied and flowDirectorSpawnIndex stays
  // put, so the difficulty sequence resumes where it stood.
  if (TrySpawnOverride(spawned)) return spawned;
  std::vector<Chunk*> picks;
  // All picks are made before SpawnChunks runs, so a pick is not yet recorded in lastChunkInBag
  // when the next one is chosen.
  for (std::int32_t i = 0; i < amount; ++i) {
    Chunk* pick = FlowDirector() != nullptr ? GetChunkFlowDirector() : GetGrabBagChunk(1, false);
    // GetChunkFlowDirector has its own random fallback; this one serves a run without a director.
    if (pick == nullptr && FlowDirector() == nullptr) pick = RandomNormalChunk(1);
    if (pick != nullptr) picks.push_back(pick);
  }
  return SpawnChunks(picks);
}

std::int32_t RoadChunkManager::NextDifficulty(std::int32_t index) {
  flipride::FlowDirector* director = FlowDirector();
  const auto size = [director] { return static_cast<std::int32_t>(director->GeneratedDifficultySequence().size()); };
  // The sequence grows on demand: with 5 difficulties generated, index 4 is read directly and
  // index 5 first loads another spike. The size is asked for again on each pass because a load can
  // lengthen the sequence.
  for (int attempt = 0; index >= size() && attempt < kSpikeLoadAttempts; ++attempt) {
    // True is passed for the first chunk of the sequence alone, and on every attempt made for it.
    director->LoadNextDifficultySpike(index == 0);
  }
  if (index >= size()) {
    ZK::DevLog::LogError(CATEGORY, "The flow director gave no difficulty for chunk {0}; difficulty 1 is used.", index);
    return 1;
  }
  return director->GeneratedDifficultySequence()[static_cast<std::size_t>(index)];
}

Chunk* RoadChunkManager::GetChunkFlowDirector() {
  const bool withSpawners = SpawnNextChunkWithSpawners;
  // The index moves on whatever happens below, so a chunk that cannot be supplied still uses up
  // its difficulty.
  const std::int32_t index = flowDirectorSpawnIndex++;
  // Cleared before the choice, so that no return path below can leave the request standing for a
  // second chunk.
  SpawnNextChunkWithSpawners = false;
  const std::int32_t difficulty = NextDifficulty(index);
  Chunk* chunk = GetGrabBagChunk(difficulty, withSpawners);
  if (chunk == nullptr) {
    // When spawners were asked for, the difficulty is given up before the spawners are: any Normal
    // chunk that has them is taken.
    if (withSpawners && currentCollection && RandomGenerator() != nullptr) {
      if (Chunk* spawnerChunk = currentCollection->GetRandomChunkWithSpawners(ChunkType::Normal, *RandomGenerator())) {
        return spawnerChunk;
      }
    }
    return RandomNormalChunk(difficulty);
  }
  // This only reports; the chunk is used either way, without a second draw.
  if (IsChunkDuplicate(chunk)) {
    LogChunkWarning(CATEGORY, "Unable to find a non-duplicate chunk for difficulty {0}. Allowing use of duplicate.",
                    difficulty);
  }
  return chunk;
}

Chunk* RoadChunkManager::RandomNormalChunk(std::int32_t difficulty) {
  if (!currentCollection || currentCollection->GetAllChunksOfType(ChunkType::Normal).empty() ||
      RandomGenerator() == nullptr) {
    ZK::DevLog::LogError(CATEGORY, "No Normal chunk in the road collection of {0}; spawn skipped.",
                         gameObject()->name());
    return nullptr;
  }
  LogChunkWarning(CATEGORY, "Unable to find a valid chunk for difficulty {0}. Using completely random chunk instead.",
                  difficulty);
  // The bags are not touched, so a chunk taken here can still be drawn from its own bag later.
  return currentCollection->GetRandomChunk(ChunkType::Normal, *RandomGenerator());
}

Chunk* RoadChunkManager::GetGrabBagChunk(std::int32_t difficulty, bool searchForSpawners) {
  auto it = chunkGrabBag.find(difficulty);
  // Null tells the caller that this difficulty has no bag or an empty one, and that it should use
  // its fallback.
  if (it == chunkGrabBag.end() || it->second.empty()) return nullptr;
  std::vector<engine::Ref<Chunk>>& bag = it->second;
  Chunk* chunk = DrawFromBag(bag, difficulty, searchForSpawners);
  // A chunk found by the spawner search may already have left the bag; then nothing is removed.
  RemoveFirst(bag, chunk);
  if (!bag.empty() || !currentCollection) return chunk;
  // Refilled without the chunk that emptied it, so it does not come straight
  // back; a difficulty with a single chunk keeps it.
  bag.clear();
  for (Chunk* c : currentCollection->GetAllChunksOfTypeAndDiff(ChunkType::Normal, difficulty)) bag.emplace_back(c);
  // With chunks A, B and C where C emptied the bag, the new bag holds A and B, and C can return at
  // the refill after that.
  if (bag.size() > 1) RemoveFirst(bag, chunk);
  return chunk;
}

// Every draw here uses the engine's shared source, not the seeded one.
Chunk* RoadChunkManager::DrawFromBag(std::vector<engine::Ref<Chunk>>& bag, std::int32_t difficulty,
                                     bool searchForSpawners) const {
  std::vector<Chunk*> present = Present(bag);
  if (!searchForSpawners) return present.empty() ? nullptr : ZK::RandomExtensions::GetRandom(present);
  std::vector<Chunk*> withSpawners;
  for (Chunk* c : present) {
    if (c->HasCurrencySpawners()) withSpawners.push_back(c);
  }
  if (!withSpawners.empty()) return ZK::RandomExtensions::GetRandom(withSpawners);
  if (!currentCollection) return nullptr;
  // The bag has no chunk with spawners left, so the whole difficulty is searched, including chunks
  // already drawn, but leaving out the one spawned last.
  std::vector<Chunk*> others;
  for (Chunk* c : currentCollection->GetAllChunksOfTypeAndDiff(ChunkType::Normal, difficulty)) {
    if (c->HasCurrencySpawners() && c != LastChunkSpawned()) others.push_back(c);
  }
  return ZK::RandomExtensions::GetRandomOrDefault(others);
}

bool RoadChunkManager::IsChunkDuplicate(const Chunk* chunk) const {
  if (chunk == nullptr) return false;
  // The second test also catches a chunk that was the last of its own difficulty while chunks of
  // other difficulties came in between.
  return BaseChunkManager::IsChunkDuplicate(chunk) || LastChunkInBag(chunk->difficulty) == chunk;
}

// ---- spawning ----

Chunk* RoadChunkManager::SpawnChunk(Chunk& chunkTemplate) {
  // Stored under the template's own difficulty, which can differ from the one asked for when a
  // fallback chose it. The template is kept, not the instance, because IsChunkDuplicate is given
  // templates.
  lastChunkInBag[chunkTemplate.difficulty] = &chunkTemplate;
  return BaseChunkManager::SpawnChunk(chunkTemplate);
}

void RoadChunkManager::ProcessSpawnedChunk(Chunk& instance) {
  auto* chunk = dynamic_cast<TrovikChunk*>(&instance);
  // The local shared pointer keeps the mode alive while its process works on the chunk.
  const std::shared_ptr<BaseMode> mode = runstate ? runstate->Mode() : nullptr;
  if (chunk != nullptr && mode != nullptr) {
    if (BaseChunkProcess* process = mode->ChunkProcess()) process->ProcessSpawnedChunk(*chunk);
  }
  TrovikChunkSpawned.Raise(chunk);
}

// ---- revive ----

engine::Vector3 RoadChunkManager::GetCurrentChunkStartPoint() const {
  const Chunk* current = CurrentChunkInstance();
  if (current == nullptr) return engine::Vector3::zero();
  // The marker's position is in the chunk's own space, so it goes through the transform of the
  // placed instance.
  return current->transform()->TransformPoint(current->GetChunkStart().position);
}

void RoadChunkManager::ResetCurrentChunk() {
  // Without a current chunk, or with one of another type, nothing is reset.
  if (auto* current = dynamic_cast<TrovikChunk*>(CurrentChunk())) current->ResetState();
}

}  // namespace flipride
