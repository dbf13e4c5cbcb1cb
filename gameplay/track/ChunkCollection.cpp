/*
 * Answers queries on a chunk list by filtering it into plain pointers, then drawing from what is
 * left. The queries read the list through the virtual Chunks(), so an override redirects them all,
 * while loading and SetChunks work on the `chunks` field itself.
 */
#include "gameplay/track/ChunkCollection.h"

#include "core/util/RandomExtensions.h"
#include "gameplay/track/ChunkLayout.h"

namespace flipride {

namespace {

// Empty references are dropped before `keep` sees them. List order and duplicates stay, so a chunk
// listed twice is twice as likely in a uniform pick.
template <class Keep>
std::vector<Chunk*> Filter(const std::vector<engine::Ref<Chunk>>& list, Keep keep) {
  std::vector<Chunk*> out;
  for (const engine::Ref<Chunk>& chunk : list) {
    if (chunk && keep(*chunk)) out.push_back(chunk.Get());
  }
  return out;
}

}  // namespace

// A template shared by several collections is still laid out once, because Build returns early on
// a built layout.
void ChunkCollection::OnLoaded() {
  for (const engine::Ref<Chunk>& chunk : chunks) {
    if (chunk) ChunkLayout::BuildOn(*chunk->gameObject());
  }
}

std::vector<Chunk*> ChunkCollection::GetAllChunks() {
  return Filter(Chunks(), [](const Chunk&) { return true; });
}

std::vector<Chunk*> ChunkCollection::GetAllChunksOfType(ChunkType type) {
  return Filter(Chunks(), [type](const Chunk& c) { return c.Type() == type; });
}

std::vector<Chunk*> ChunkCollection::GetAllChunksOfTypeAndDiff(ChunkType type, std::int32_t difficulty) {
  return Filter(Chunks(),
                [type, difficulty](const Chunk& c) { return c.Type() == type && c.difficulty == difficulty; });
}

Chunk* ChunkCollection::GetRandomChunk() {
  std::vector<Chunk*> all = GetAllChunks();
  return all.empty() ? nullptr : ZK::RandomExtensions::GetRandom(all);
}

Chunk* ChunkCollection::GetRandomChunk(engine::SeededRandom& generator) {
  std::vector<Chunk*> all = GetAllChunks();
  return all.empty() ? nullptr : ZK::RandomExtensions::GetRandom(all, generator);
}

Chunk* ChunkCollection::GetRandomChunk(ChunkType type) {
  return ZK::RandomExtensions::GetRandomOrDefault(GetAllChunksOfType(type));
}

Chunk* ChunkCollection::GetRandomChunk(ChunkType type, engine::SeededRandom& generator) {
  std::vector<Chunk*> ofType = GetAllChunksOfType(type);
  return ZK::RandomExtensions::GetRandom(ofType, generator);
}

// Filters before the draw, so no redraw is needed when the type also holds chunks without
// spawners.
Chunk* ChunkCollection::GetRandomChunkWithSpawners(ChunkType type, engine::SeededRandom& generator) {
  std::vector<Chunk*> withSpawners =
      Filter(Chunks(), [type](const Chunk& c) { return c.Type() == type && c.HasCurrencySpawners(); });
  return withSpawners.empty() ? nullptr : ZK::RandomExtensions::GetRandom(withSpawners, generator);
}

// Lays nothing out: a chunk that was not built before this call is built when an instance wakes.
void ChunkCollection::SetChunks(const std::vector<Chunk*>& sequence) {
  chunks.assign(sequence.begin(), sequence.end());
}

}  // namespace flipride
