/*
 * Builds a strip of chunks joined end to end and moves a current index along it as the target
 * advances. SpawnNextChunks picks the templates, from the override queue first and otherwise at
 * random from the Normal chunks; SpawnChunk creates and aligns each one and moves the stored spawn
 * position to its end; the callers then append the instances to activeChunks. Initialize has to
 * come before the first random pick, since it creates the generator unless SetSpecificSeed already
 * did. Update does nothing until InitializeNonStartChunks has run.
 */
#include "gameplay/track/BaseChunkManager.h"

#include <limits>
#include <string>

#include "core/log/DevLog.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/ChunkLog.h"

namespace flipride {

namespace {

// FNV-1a: the same seed for the same name on every run and platform.
std::int32_t StableHash(const std::string& text) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

// The copy's component that matches `original` on its own object.
Chunk* InstantiateChunk(const Chunk& original, engine::Vector3 position) {
  const engine::GameObject* source = original.gameObject();
  // An object can carry several components, so the chunk is found by its position in the list.
  // This relies on the copy having its components in the same order as the source.
  int index = 0;
  for (int i = 0; i < source->componentCount(); ++i) {
    if (source->GetComponentAt(i) == &original) index = i;
  }
  engine::GameObject* copy = engine::Instantiate(*source, position, 0.0f);
  if (copy == nullptr || index >= copy->componentCount()) return nullptr;
  return dynamic_cast<Chunk*>(copy->GetComponentAt(index));
}

}  // namespace

void BaseChunkManager::Initialize() {
  localSpawnPos_ = engine::Vector3::zero();
  // A generator that already exists was seeded through SetSpecificSeed, and that seed is kept.
  if (!randomGenerator_) {
    const std::shared_ptr<BaseMode> mode = runstate ? runstate->Mode() : nullptr;
    const std::int32_t seed =
        IsInTimedLevelMode() ? StableHash(mode->UniqueName())
                             : engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // A timed level takes its seed from the mode's name, so it repeats the same picks on every
    // attempt; other modes get a new seed each time.
    SetSpecificSeed(seed);
  }
  ChunkInitialization();
}

void BaseChunkManager::SetSpecificSeed(std::int32_t seed) {
  randomSeed_ = seed;
  // Reseeded in place: the flow director holds the generator.
  if (randomGenerator_) {
    *randomGenerator_ = engine::SeededRandom(seed);
  } else {
    randomGenerator_ = std::make_unique<engine::SeededRandom>(seed);
  }
}

bool BaseChunkManager::IsInTimedLevelMode() const {
  const std::shared_ptr<BaseMode> mode = runstate ? runstate->Mode() : nullptr;
  return mode != nullptr && mode->GetRunMode() == RunMode::TimedLevel;
}

void BaseChunkManager::SetChunkCollection(ChunkCollection* collection) {
  if (collection == nullptr) return;
  currentCollection = collection;
}

engine::Vector3 BaseChunkManager::CurrentSpawnPos() const { return transform()->TransformPoint(localSpawnPos_); }

void BaseChunkManager::InitializeStartChunk() {
  if (isStartInitialized_) {
    ZK::DevLog::LogError(CONTROLLER_CATEGORY, "Trying to initialize Start Chunk 2ce. Bad! " + gameObject()->name());
    return;
  }
  if (IsEndless() && useStartChunk && currentCollection) {
    if (Chunk* start = currentCollection->GetRandomChunk(ChunkType::Start)) {
      AppendActive(SpawnChunk(*start));
      RefreshCurrentAndPrevious();
    }
  }
  // Set even when no start chunk was spawned; InitializeNonStartChunks then supplies the first
  // chunk.
  isStartInitialized_ = true;
}

void BaseChunkManager::InitializeNonStartChunks() {
  if (isFullyInitialized_) {
    ZK::DevLog::LogError(CONTROLLER_CATEGORY,
                         "Trying to initialize Chunk Controller 2ce. Bad! " + gameObject()->name());
    return;
  }
  if (IsFixedLevel()) AppendActive(SpawnAllCollectionChunksFixed());
  // Covers an Endless strip that has no start chunk and a fixed level whose collection yielded
  // nothing.
  if (activeChunks.empty()) AppendActive(SpawnNextChunk());
  RefreshCurrentAndPrevious();
  isFullyInitialized_ = true;
}

void BaseChunkManager::Update() {
  if (!isFullyInitialized_) return;
  if (++slowUpdate_ < kCheckInterval) return;
  slowUpdate_ = 0;
  // Counts the current chunk too. With activeChunksAhead 3 and index 0, sizes 1 to 3 each cause a
  // spawn and size 4 stops it, which leaves the current chunk and three beyond it.
  const auto ahead = static_cast<std::int32_t>(activeChunks.size()) - currentChunkIndex_;
  if (ahead <= activeChunksAhead && IsEndless()) AppendActive(SpawnNextChunk());
  // Also in the FixedChunk style, so the last chunks of a level still
  // become current (the revive point and the chunks passed follow them).
  CheckChunkChange();
}

void BaseChunkManager::CheckChunkChange() {
  Chunk* current = CurrentChunk();
  if (!chunkSpawnTarget || current == nullptr) return;
  // The marker is stored in the chunk's own space, so it is converted on each check and stays
  // right when the chunk is moved. Only x is compared, and the target must be strictly past the
  // end.
  const engine::Vector3 end = current->transform()->TransformPoint(current->GetChunkEnd().position);
  if (chunkSpawnTarget->position().x - end.x <= 0.0f) return;
  Chunk* next = GetChunkByIndex(currentChunkIndex_ + 1);
  // At the end of a fixed level there is no next chunk, so the last one stays current and no event
  // is raised.
  if (next == nullptr) return;
  ++currentChunkIndex_;
  ++currentChunkCount_;
  currentChunk_ = next;
  // Has to follow the index increment, because ChunkToRemove counts back from the new index.
  DestroyOldChunk();
  if (IsEndless()) AppendActive(SpawnNextChunks(chunksPerSpawn));
  // Runs before the events so that listeners already read the new current and previous chunks.
  RefreshCurrentAndPrevious();
  CurrentChunkChanged.Raise(CurrentChunk());
  ChunkIndexChanged.Raise(currentChunkIndex_);
}

// With activeChunksBehind 1, reaching index 5 removes chunk 3 and keeps chunk 4. At index 1 the
// result is -1, for which GetChunkByIndex returns null, so nothing is removed.
Chunk* BaseChunkManager::ChunkToRemove() const { return GetChunkByIndex(currentChunkIndex_ - activeChunksBehind - 1); }

void BaseChunkManager::DestroyOldChunk() {
  if (Chunk* old = ChunkToRemove()) engine::Object::Destroy(old->gameObject());
}

Chunk* BaseChunkManager::GetChunkByIndex(std::int32_t i) const {
  if (i < 0 || i >= static_cast<std::int32_t>(activeChunks.size())) return nullptr;
  Chunk* chunk = activeChunks[i].Get();
  // An object marked for destruction counts as gone even while the Ref still resolves to it.
  return chunk != nullptr && !chunk->gameObject()->IsDestroyPending() ? chunk : nullptr;
}

Chunk* BaseChunkManager::ChunkOrFirst(std::int32_t index) const {
  if (Chunk* chunk = GetChunkByIndex(index)) return chunk;
  return GetChunkByIndex(0);
}

void BaseChunkManager::RefreshCurrentAndPrevious() {
  currentChunk_ = ChunkOrFirst(currentChunkIndex_);
  // At index 0 this asks for -1 and falls back to the first chunk, so previous and current are
  // then the same chunk.
  previousChunk_ = ChunkOrFirst(currentChunkIndex_ - 1);
}

void BaseChunkManager::AppendActive(Chunk* instance) {
  if (instance != nullptr) activeChunks.emplace_back(instance);
}

void BaseChunkManager::AppendActive(const std::vector<Chunk*>& instances) {
  for (Chunk* instance : instances) AppendActive(instance);
}

Chunk* BaseChunkManager::SpawnNextChunk() {
  const std::vector<Chunk*> spawned = SpawnNextChunks(1);
  return spawned.empty() ? nullptr : spawned.front();
}

bool BaseChunkManager::TrySpawnOverride(std::vector<Chunk*>& spawned) {
  if (overrideChunks.empty()) return false;
  Chunk* chunkTemplate = overrideChunks.front().Get();
  // The entry is used up even when its template is gone. The result is still true, so that request
  // spawns nothing instead of falling through to a random pick.
  overrideChunks.pop_front();
  if (chunkTemplate != nullptr) spawned = SpawnChunks({chunkTemplate});
  return true;
}

std::vector<Chunk*> BaseChunkManager::SpawnNextChunks(std::int32_t amount) {
  std::vector<Chunk*> spawned;
  // A queued override answers the whole request with one chunk, whatever the amount.
  if (TrySpawnOverride(spawned)) return spawned;
  const std::vector<Chunk*> candidates =
      currentCollection ? currentCollection->GetAllChunksOfType(ChunkType::Normal) : std::vector<Chunk*>{};
  if (candidates.empty()) {
    ZK::DevLog::LogError(CATEGORY, "No Normal chunk to spawn in the collection of {0}; spawn skipped.",
                         gameObject()->name());
    return spawned;
  }
  std::vector<Chunk*> picks;
  for (std::int32_t i = 0; i < amount; ++i) {
    Chunk* pick = GetNextRandomChunk(candidates);
    if (pick == nullptr) {
      // Reached when the last spawned template is the only candidate: a repeat is preferred to a
      // gap in the road.
      pick = candidates.front();
      LogChunkWarning(CATEGORY, "Not enough chunks found in collection, spawning duplicate instead.");
    }
    picks.push_back(pick);
  }
  return SpawnChunks(picks);
}

Chunk* BaseChunkManager::GetNextRandomChunk(const std::vector<Chunk*>& candidates) {
  std::vector<Chunk*> others;
  for (Chunk* candidate : candidates) {
    if (candidate != nullptr && candidate != lastChunkSpawned_.Get()) others.push_back(candidate);
  }
  if (others.empty()) return nullptr;
  // One draw per pick, and none when there is no other candidate. The same seed gives the same
  // road only while the number and order of draws stay the same; an extra draw would shift the
  // later picks.
  return others[static_cast<std::size_t>(randomGenerator_->Next(0, static_cast<int>(others.size())))];
}

bool BaseChunkManager::IsChunkDuplicate(const Chunk* chunkTemplate) const {
  return chunkTemplate != nullptr && chunkTemplate == lastChunkSpawned_.Get();
}

std::vector<Chunk*> BaseChunkManager::SpawnChunks(const std::vector<Chunk*>& templates) {
  std::vector<Chunk*> spawned;
  for (Chunk* chunkTemplate : templates) {
    // Empty entries and failed spawns are left out, so the result can be shorter than the list of
    // templates.
    if (chunkTemplate == nullptr) continue;
    if (Chunk* instance = SpawnChunk(*chunkTemplate)) spawned.push_back(instance);
  }
  return spawned;
}

std::vector<Chunk*> BaseChunkManager::SpawnAllCollectionChunksFixed() {
  return currentCollection ? SpawnChunks(currentCollection->GetAllChunks()) : std::vector<Chunk*>{};
}

Chunk* BaseChunkManager::CreateChunkGO(Chunk& chunkTemplate) {
  return InstantiateChunk(chunkTemplate, CurrentSpawnPos());
}

Chunk* BaseChunkManager::SpawnChunk(Chunk& chunkTemplate) {
  // Recorded before creation, so a template that fails to instantiate is also avoided by the next
  // pick.
  lastChunkSpawned_ = &chunkTemplate;
  engine::Stopwatch stopwatch = engine::Stopwatch::StartNew();
  Chunk* instance = CreateChunkGO(chunkTemplate);
  if (instance == nullptr) {
    ZK::DevLog::LogError(CATEGORY, "Chunk {0} could not be instantiated.", chunkTemplate.name());
    return nullptr;
  }
  engine::Transform* placed = instance->transform();
  // Puts the start marker, not the chunk's origin, on the spawn position. Without rotation or
  // scale, a spawn x of 100 with markers at -2 and 10 moves the origin to 102, the start to 100
  // and the end to 112, where the next chunk begins.
  placed->Translate(-instance->GetChunkStart().position, engine::Space::Self);
  // Must come after the shift, as it reads the end marker's final place.
  localSpawnPos_ = transform()->InverseTransformPoint(placed->TransformPoint(instance->GetChunkEnd().position));
  instance->gameObject()->SetName(chunkTemplate.name());
  ++currentChunksSpawned_;
  ProcessSpawnedChunk(*instance);
  StartRoutine(ReportFrameTime(engine::Ref<Chunk>(instance), stopwatch));
  instance->TimeTakenToSpawnMilliseconds = static_cast<std::int32_t>(stopwatch.elapsedMilliseconds());
  // The chunk is aligned and processed by now, but the caller has not yet added it to
  // activeChunks, so a listener won't find it there.
  ChunkSpawned.Raise(instance);
  return instance;
}

engine::Routine BaseChunkManager::ReportFrameTime(engine::Ref<Chunk> instance, engine::Stopwatch stopwatch) {
  co_await engine::NextFrame{};
  // The chunk may have been destroyed during the frame's wait; the Ref then tests false and no
  // time is reported.
  if (!instance) co_return;
  instance->TimeTakenEntireFrameMilliseconds = static_cast<std::int32_t>(stopwatch.elapsedMilliseconds());
  stopwatch.Stop();
  ChunkFrameTimeTaken.Raise(instance.Get());
}

}  // namespace flipride
