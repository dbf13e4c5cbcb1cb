/*
 * Checks how a chunk manager lays chunks end to end, keeps a number of them ahead of a target and
 * removes those left behind. Build() sets up a manager over a small collection of templates and
 * runs both start stages; the tests then move the target and step frames, or call SpawnNextChunk()
 * directly. The manager checks its state on every fifth frame and enters at most one new chunk per
 * check, so the frame counts here are multiples of five or leave room to spare. The last test
 * covers the background manager, which takes its chunks from pools.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "gameplay/track/BackgroundChunkManager.h"
#include "gameplay/track/BaseChunkManager.h"
#include "gameplay/track/ChunkTestSupport.h"

namespace flipride {
namespace {

using chunktest::EndOf;
using chunktest::StartOf;

class ChunkManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start = world.Template({"S", ChunkType::Start, 0, 12.0f});
    a = world.Template({"A", ChunkType::Normal, 1, 10.0f});
    b = world.Template({"B", ChunkType::Normal, 1, 14.0f});
    c = world.Template({"C", ChunkType::Normal, 1, 8.0f});
  }

  // A manager at (5, 1) with both stages built, the target at x.
  BaseChunkManager* Build(ChunkCollection& collection, std::int32_t ahead, std::int32_t behind = 1,
                          float targetX = 0.0f) {
    BaseChunkManager* m = world.MakeManager<BaseChunkManager>();
    m->transform()->SetPosition(engine::Vector3(5.0f, 1.0f, 0.0f));
    // The counts and the target are set before Initialize(), and the collection before the start
    // stage, which takes the first chunk from it. The second stage comes last.
    m->activeChunksAhead = ahead;
    m->activeChunksBehind = behind;
    m->SetChunkSpawnTarget(world.Target(targetX));
    m->Initialize();
    m->SetChunkCollection(&collection);
    m->InitializeStartChunk();
    m->InitializeNonStartChunks();
    return m;
  }

  std::vector<std::string> Names(const BaseChunkManager& m) {
    std::vector<std::string> out;
    // A removed chunk keeps its slot and shows as "-", so the indices of the later chunks do not
    // move.
    for (const auto& chunk : m.ActiveChunks()) out.push_back(chunk ? chunk->name() : "-");
    return out;
  }

  chunktest::ChunkWorld world;
  TrovikChunk* start = nullptr;
  TrovikChunk* a = nullptr;
  TrovikChunk* b = nullptr;
  TrovikChunk* c = nullptr;
};

TEST_F(ChunkManagerTest, EachStartMarkerLiesOnThePreviousEndMarkerUnrotated) {
  BaseChunkManager* m = Build(world.Collection({start, a, b, c}), 6);
  // The six chunks ahead take 30 frames at one per fifth frame; with the start chunk that makes
  // seven.
  world.engine.StepFrames(40);
  const auto& chunks = m->ActiveChunks();
  ASSERT_EQ(chunks.size(), 7u);
  // The first chunk has none before it and starts at the manager's own position, (5, 1).
  EXPECT_NEAR(StartOf(*chunks[0]).x, 5.0f, 1e-5f);
  EXPECT_NEAR(StartOf(*chunks[0]).y, 1.0f, 1e-5f);
  for (std::size_t i = 1; i < chunks.size(); ++i) {
    SCOPED_TRACE("chunk " + std::to_string(i));
    EXPECT_NEAR(StartOf(*chunks[i]).x, EndOf(*chunks[i - 1]).x, 1e-5f);
    EXPECT_NEAR(StartOf(*chunks[i]).y, EndOf(*chunks[i - 1]).y, 1e-5f);
    EXPECT_FLOAT_EQ(chunks[i]->transform()->angle(), 0.0f);
  }
  EXPECT_NEAR(m->SpawnProgressionX(), EndOf(*chunks.back()).x, 1e-5f);
  // Instances take the template's name, so their ids match the template's.
  EXPECT_EQ(chunks[0]->ID(), start->ID());
}

TEST_F(ChunkManagerTest, AheadThreeWithAStartChunkSpawnsOnePerFifthFrameUntilFourExist) {
  BaseChunkManager* m = Build(world.Collection({start, a, b}), 3);
  ASSERT_EQ(m->ActiveChunks().size(), 1u) << "the second stage adds nothing after a start chunk";
  std::vector<int> spawnFrames;
  int frame = 0;
  m->ChunkSpawned.AddListener(ZK::Callback<Chunk*>::Bind(this, [&](Chunk*) { spawnFrames.push_back(frame); }));
  // The loop counts in the outer variable, which the listener reads by reference, so a spawn is
  // noted with the frame it happens in. After frame 15 three chunks lie ahead and the later checks
  // add nothing.
  for (frame = 1; frame <= 30; ++frame) world.engine.StepFrame();
  EXPECT_EQ(spawnFrames, (std::vector<int>{5, 10, 15}));
  EXPECT_EQ(m->ActiveChunks().size(), 4u);
}

TEST_F(ChunkManagerTest, AheadZeroNeverSpawns) {
  BaseChunkManager* m = Build(world.Collection({start, a, b}), 0);
  // Fifty frames hold ten checks, and none of them may spawn.
  world.engine.StepFrames(50);
  EXPECT_EQ(m->ActiveChunks().size(), 1u);
}

TEST_F(ChunkManagerTest, BehindOneRemovesChunkZeroOnReachingIndexTwoOneChangePerCheck) {
  BaseChunkManager* m = Build(world.Collection({start, a, b, c}), 3, 1);
  // Three checks, so three chunks follow the start chunk and index 2 exists.
  world.engine.StepFrames(15);
  ASSERT_GE(m->ActiveChunks().size(), 4u);
  engine::Ref<Chunk> first = m->ActiveChunks()[0];
  std::vector<std::int32_t> indices;
  m->ChunkIndexChanged.AddListener(
      ZK::Callback<std::int32_t>::Bind(this, [&](std::int32_t i) { indices.push_back(i); }));
  // Past the ends of chunks 0 and 1 at once.
  world.Target(EndOf(*m->ActiveChunks()[1]).x + 0.5f);
  // The target is already beyond two ends, but this check moves only from 0 to 1. With one chunk
  // kept behind, chunk 0 still stays.
  world.engine.StepFrames(5);
  EXPECT_EQ(m->CurrentChunkIndex(), 1);
  EXPECT_TRUE(first);
  world.engine.StepFrames(5);
  EXPECT_EQ(m->CurrentChunkIndex(), 2);
  EXPECT_FALSE(first) << "chunk 0 is removed on entering chunk 2";
  EXPECT_EQ(indices, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(m->CurrentChunkCount(), 2);
  EXPECT_EQ(m->PreviousChunk(), m->ActiveChunks()[1].Get());
}

TEST_F(ChunkManagerTest, AChangeNeedsTheTargetBeyondTheEnd) {
  BaseChunkManager* m = Build(world.Collection({start, a, b}), 3);
  const float end = EndOf(*m->CurrentChunk()).x;
  // Exactly on the end the target is still in the chunk; 0.01 further it has left it.
  world.Target(end);
  world.engine.StepFrames(10);
  EXPECT_EQ(m->CurrentChunkIndex(), 0);
  world.Target(end + 0.01f);
  world.engine.StepFrames(5);
  EXPECT_EQ(m->CurrentChunkIndex(), 1);
}

TEST_F(ChunkManagerTest, TheOverrideQueueGivesOneTemplatePerSpawn) {
  BaseChunkManager* m = Build(world.Collection({start, a}), 1);
  // Two per spawn applies to chosen chunks only, so the queued B and C still come one at a time.
  m->chunksPerSpawn = 2;
  m->QueueOverrideChunk(b);
  m->QueueOverrideChunk(c);
  EXPECT_TRUE(m->HasSpecialChunkQueued());
  world.engine.StepFrames(5);
  EXPECT_EQ(Names(*m), (std::vector<std::string>{"S", "B"}));
  world.Target(EndOf(*m->ActiveChunks()[0]).x + 0.1f);
  world.engine.StepFrames(5);
  EXPECT_EQ(Names(*m), (std::vector<std::string>{"S", "B", "C"})) << "a change spawns one override, not two";
  EXPECT_FALSE(m->HasSpecialChunkQueued());
  world.Target(EndOf(*m->ActiveChunks()[1]).x + 0.1f);
  // The queue is empty now, so this change picks for itself and lays two. A is the only Normal
  // template, which is why it repeats.
  world.engine.StepFrames(5);
  // Chunk 0 is gone behind; the chosen chunks come two at a time.
  EXPECT_EQ(Names(*m), (std::vector<std::string>{"-", "B", "C", "A", "A"}));
}

TEST_F(ChunkManagerTest, ARandomPickAvoidsTheLastTemplate) {
  BaseChunkManager* m = Build(world.Collection({start, a, b}), 3);
  std::vector<std::string> spawned{m->ActiveChunks().back()->name()};
  // Direct calls go past the frame rhythm and the limit of three ahead. With just two Normal
  // templates, A and B have to alternate.
  for (int i = 0; i < 12; ++i) spawned.push_back(m->SpawnNextChunk()->name());
  for (std::size_t i = 1; i < spawned.size(); ++i) EXPECT_NE(spawned[i], spawned[i - 1]) << "spawn " << i;
}

TEST_F(ChunkManagerTest, ASingleNormalChunkIsRepeatedWithAWarning) {
  BaseChunkManager* m = Build(world.Collection({start, a}), 3);
  engine::LogCapture logs;
  // The first A follows the start chunk and is no repeat. Only the second one finds no other
  // template, and it is spawned all the same.
  EXPECT_EQ(m->SpawnNextChunk()->name(), "A");
  EXPECT_FALSE(logs.Contains("Not enough chunks")) << "the last spawn was the start chunk";
  Chunk* next = m->SpawnNextChunk();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->name(), "A");
  EXPECT_EQ(logs.CountContaining("[Chunk Manager] Not enough chunks found in collection, spawning duplicate instead."),
            1u);
}

TEST_F(ChunkManagerTest, ACollectionWithoutNormalChunksSkipsTheSpawnWithAnError) {
  engine::LogCapture logs;
  BaseChunkManager* m = Build(world.Collection({start}), 3);
  world.engine.StepFrames(10);
  EXPECT_EQ(m->ActiveChunks().size(), 1u);
  // A lower bound, because a failed spawn may be tried and reported again at a later check.
  EXPECT_GE(logs.Count(engine::LogType::Error), 1u);
  EXPECT_TRUE(logs.Contains("No Normal chunk to spawn"));
}

TEST_F(ChunkManagerTest, AFixedLevelLaysEveryChunkInOrderAndStillAdvancesToTheLast) {
  // Set up by hand, since Build() does not set the spawn style.
  BaseChunkManager* m = world.MakeManager<BaseChunkManager>();
  m->activeChunksAhead = 3;
  m->SetStyle(SpawnStyle::FixedChunk);
  m->SetChunkSpawnTarget(world.Target(0.0f));
  m->Initialize();
  m->SetChunkCollection(&world.Collection({a, start, b, c}));
  m->InitializeStartChunk();
  m->InitializeNonStartChunks();
  // The collection's order decides, so the chunk of type Start stays second and does not move to
  // the front.
  EXPECT_EQ(Names(*m), (std::vector<std::string>{"A", "S", "B", "C"}));
  world.Target(EndOf(*m->ActiveChunks()[2]).x + 0.1f);
  // Reaching index 3 takes three changes, or 15 frames. The rest would show a chunk being added
  // after the last one.
  world.engine.StepFrames(40);
  EXPECT_EQ(m->ActiveChunks().size(), 4u);
  EXPECT_EQ(m->CurrentChunkIndex(), 3) << "the last chunks of a level become current too";
  EXPECT_EQ(m->PeekNextChunk(), nullptr);
}

TEST_F(ChunkManagerTest, SpawnPositionFollowsTheOriginShift) {
  BaseChunkManager* m = Build(world.Collection({start, a, b}), 3);
  // Shifts the world between two spawns, so a spawn point remembered from before would be off by
  // 1000 units.
  engine::Physics2D::ShiftOrigin(engine::Vector2(1000.0f, 0.0f));
  Chunk* next = m->SpawnNextChunk();
  // Relies on SpawnNextChunk() not adding to the active list itself, so that back() is still the
  // chunk before the new one.
  const Chunk* last = m->ActiveChunks().back().Get();
  // The tolerance is wider in x, because floats near 1000 are about 0.00006 apart, more than the
  // 0.00001 used for y.
  EXPECT_NEAR(StartOf(*next).x, EndOf(*last).x, 1e-3f);
  EXPECT_NEAR(StartOf(*next).y, EndOf(*last).y, 1e-5f);
}

TEST_F(ChunkManagerTest, EverySpawnReportsItsTimingOnTheSpawnAndOneFrameLater) {
  // With zero ahead the manager spawns nothing by itself that could slip into the journal.
  BaseChunkManager* m = Build(world.Collection({start, a, b}), 0);
  // Lets the start chunk's own frame report pass before the listeners are added.
  world.engine.StepFrame();
  std::vector<std::string> journal;
  m->ChunkSpawned.AddListener(
      ZK::Callback<Chunk*>::Bind(this, [&](Chunk* chunk) { journal.push_back("spawned " + chunk->name()); }));
  m->ChunkFrameTimeTaken.AddListener(
      ZK::Callback<Chunk*>::Bind(this, [&](Chunk* chunk) { journal.push_back("frame " + chunk->name()); }));
  Chunk* next = m->SpawnNextChunk();
  EXPECT_EQ(journal, (std::vector<std::string>{"spawned " + next->name()}));
  world.engine.StepFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"spawned " + next->name(), "frame " + next->name()}));
  EXPECT_GE(next->TimeTakenToSpawnMilliseconds, 0);
  // The time of the whole frame includes the spawn, so it cannot be the smaller one.
  EXPECT_GE(next->TimeTakenEntireFrameMilliseconds, next->TimeTakenToSpawnMilliseconds);
}

TEST_F(ChunkManagerTest, EachStageRunsOnce) {
  BaseChunkManager* m = Build(world.Collection({start, a, b}), 3);
  // Capturing starts after Build(), so the messages can only come from the second calls.
  engine::LogCapture logs;
  m->InitializeStartChunk();
  m->InitializeNonStartChunks();
  EXPECT_TRUE(logs.Contains("[ChunkController] Trying to initialize Start Chunk 2ce. Bad! Road"));
  EXPECT_TRUE(logs.Contains("[ChunkController] Trying to initialize Chunk Controller 2ce. Bad! Road"));
  EXPECT_EQ(m->ActiveChunks().size(), 1u);
}

TEST_F(ChunkManagerTest, BackgroundChunksComeFromPoolsAndGoBackHidden) {
  auto* m = world.MakeManager<BackgroundChunkManager>("Background");
  m->activeChunksAhead = 2;
  m->activeChunksBehind = 0;
  m->SetChunkSpawnTarget(world.Target(0.0f));
  m->Initialize();
  m->SetChunkCollection(&world.Collection({start, a, b}));
  // One pool per template, each filled with one hidden instance before the first spawn.
  ASSERT_EQ(m->chunkPools.size(), 3u);
  for (const auto& [id, pool] : m->chunkPools) {
    SCOPED_TRACE(id);
    EXPECT_EQ(pool->InactiveCount(), 1);
  }
  m->InitializeStartChunk();
  m->InitializeNonStartChunks();
  Chunk* first = m->ActiveChunks()[0].Get();
  EXPECT_TRUE(first->gameObject()->activeSelf());
  world.Target(EndOf(*first).x + 0.1f);
  // Five frames hold the one check that enters chunk 1.
  world.engine.StepFrames(5);
  ASSERT_EQ(m->CurrentChunkIndex(), 1);
  // The object is kept and only switched off; the base manager's chunks are destroyed instead.
  EXPECT_TRUE(first->IsAlive());
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "behind 0 returns chunk 0 to its pool on entering chunk 1";
  // Back to the count from before the first spawn, so the instance went back into the pool it came
  // from.
  EXPECT_EQ(m->chunkPools.at(start->ID())->InactiveCount(), 1);
}

}  // namespace
}  // namespace flipride
