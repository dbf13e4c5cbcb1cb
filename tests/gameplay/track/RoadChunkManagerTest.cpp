/*
 * Tests how RoadChunkManager chooses and spawns the road: the start chunk, tutorial and
 * introduction chunks, then draws from bags kept per difficulty, with fallbacks where a difficulty
 * has no chunk. The fixture makes the chunk templates, Manager wires up a manager and lays the
 * start chunk, and Spawn turns later spawns into a list of names. The bags are reached through a
 * static call and outlive a single manager, so which collection is set decides whether they are
 * kept or rebuilt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/collections/SettingsContainer.h"
#include "engine/platform/Log.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/run/ports/Port.h"
#include "gameplay/track/BaseChunkProcess.h"
#include "gameplay/track/ChunkTestSupport.h"
#include "gameplay/track/FlowDirector.h"
#include "gameplay/worlds/WorldProgressSources.h"
#include "gameplay/worlds/WorldSettings.h"

namespace flipride {
namespace {

// Two flags give three states; finished is when neither is set. It begins as not started, so tests
// that are not about the opening clear notStarted and get a finished tutorial.
class TutorialWithChunk : public engine::Asset, public IFirstRunTutorial {
 public:
  bool notStarted = true;
  bool started = false;
  TrovikChunk* chunk = nullptr;
  bool IsStarted() const override { return started; }
  bool IsFinished() const override { return !notStarted && !started; }
  bool IsNotStarted() const override { return notStarted; }
  TrovikChunk* TutorialChunk() const override { return chunk; }
};

struct Progress : IWorldChunkProgress {
  std::int32_t passed = 0;
  std::int32_t ChunksPassedInWorld() const override { return passed; }
};

// Notes the chunks in the order they arrive and leaves them unchanged.
class RecordingProcess : public BaseChunkProcess {
 public:
  std::vector<std::string> processed;
  void ProcessSpawnedChunk(TrovikChunk& chunk) override { processed.push_back(chunk.name()); }
};

class ProcessMode : public runtest::RecordingMode {
 public:
  using RecordingMode::RecordingMode;
  // Borrowed from the test, and null unless the test sets it.
  BaseChunkProcess* process = nullptr;
  BaseChunkProcess* ChunkProcess() const override { return process; }
};

class RoadChunkManagerTest : public ::testing::Test {
 protected:
  RoadChunkManagerTest() {
    start = world.Template({"S", ChunkType::Start, 0, 12.0f});
    a = world.Template({"A", ChunkType::Normal, 1});
    b = world.Template({"B", ChunkType::Normal, 1});
  }

  // The start chunk comes last, once the spawn target, the director configuration and the
  // collection are in. Anything that should affect it or the director, such as the mode, must be
  // set before this call. The other chunks are left to the test, and a null configuration is
  // allowed.
  RoadChunkManager* Manager(ChunkCollection& collection, FlowDirectorConfig* config = nullptr) {
    RoadChunkManager* m = world.MakeManager<RoadChunkManager>();
    m->runstate = &run.state;
    m->firstRunTutorial = &tutorial;
    m->activeChunksAhead = 3;
    m->SetChunkSpawnTarget(world.Target(0.0f));
    m->Initialize();
    m->SetFlowDirectorConfig(config);
    m->SetChunkCollection(&collection);
    m->InitializeStartChunk();
    return m;
  }

  static std::vector<std::string> Spawn(RoadChunkManager& m, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      Chunk* c = m.SpawnNextChunk();
      // A skipped spawn is kept as "none", so the list has one entry for each attempt.
      names.push_back(c ? c->name() : "none");
    }
    return names;
  }

  chunktest::ChunkWorld world;
  runtest::RunRig run;
  TutorialWithChunk tutorial;
  TrovikChunk* start = nullptr;
  TrovikChunk* a = nullptr;
  TrovikChunk* b = nullptr;
};

// Thirty draws from a bag of three empty it ten times. A repeat can come only at the seams, for
// instance when the fourth draw is the first from a refilled bag.
TEST_F(RoadChunkManagerTest, ABagDrawsEachChunkOnceAndARefillNeverRepeatsTheLastDraw) {
  TrovikChunk* c = world.Template({"C", ChunkType::Normal, 2});
  TrovikChunk* d = world.Template({"D", ChunkType::Normal, 2});
  TrovikChunk* e = world.Template({"E", ChunkType::Normal, 2});
  tutorial.notStarted = false;
  RoadChunkManager* m = Manager(world.Collection({start, a, c, d, e}));
  std::vector<std::string> draws;
  for (int i = 0; i < 30; ++i) draws.push_back(m->GetGrabBagChunk(2, false)->name());
  // Compared as a set, since the order inside a bag is not fixed.
  EXPECT_EQ(std::set<std::string>(draws.begin(), draws.begin() + 3), (std::set<std::string>{"C", "D", "E"}));
  for (std::size_t i = 1; i < draws.size(); ++i) EXPECT_NE(draws[i], draws[i - 1]) << "draw " << i;
  // No chunk has difficulty 7, and the bag answers null without falling back to another
  // difficulty.
  EXPECT_EQ(m->GetGrabBagChunk(7, false), nullptr);
}

TEST_F(RoadChunkManagerTest, ASingleChunkOfADifficultyComesBackWithTheDuplicateWarning) {
  // Every spike the director can give is the single step 1.
  FlowDirectorConfig config;
  config.maxReliefDR = 0;
  config.difficultySpikes.push_back(DifficultySpike{{1}});
  tutorial.notStarted = false;
  RoadChunkManager* m = Manager(world.Collection({start, a}), &config);
  // Makes sure that the difficulty really comes from a director here and not from the default of
  // 1.
  ASSERT_NE(run.state.FlowDirector(), nullptr);
  engine::LogCapture logs;
  EXPECT_EQ(Spawn(*m, 4), (std::vector<std::string>{"A", "A", "A", "A"}));
  EXPECT_TRUE(logs.Contains(
      "[Chunk Manager] Unable to find a non-duplicate chunk for difficulty 1. Allowing use of duplicate."));
}

TEST_F(RoadChunkManagerTest, TheRoadOpensWithStartTutorialAndTheRemainingIntroductionChunks) {
  TrovikChunk* tutorialChunk = world.Template({"Tutorial"});
  tutorial.chunk = tutorialChunk;
  std::vector<std::unique_ptr<WorldSettings>> worlds;
  worlds.push_back(std::make_unique<WorldSettings>());
  // Five introduction chunks with three already passed leave Intro3 and Intro4 for the road.
  for (int i = 0; i < 5; ++i) worlds[0]->ftueChunks.emplace_back(world.Template({"Intro" + std::to_string(i)}));
  auto* container = engine::GameObject::Create("Settings")->AddComponent<ZK::SettingsContainer>();
  container->worldSettings.push_back(engine::Ref<engine::Asset>(worlds[0].get()));
  container->Initialize();
  // The index source is global, so it is cleared again at the end of the test.
  ZK::SettingsContainer::SetCurrentWorldIndexSource([] { return 0; });
  Progress progress;
  progress.passed = 3;
  // The port has to be in place before the introduction chunks are requested, as the passed count
  // decides which of them are left out.
  ScopedPort<IWorldChunkProgress> port(&progress);

  engine::LogCapture logs;
  RoadChunkManager* m = Manager(world.Collection({start, a}));
  EXPECT_TRUE(logs.Contains("[Chunk Manager] No director config was set. Director not initialized."));
  m->TrySpawnWorldFtueChunks();
  m->InitializeNonStartChunks();
  // Begins with the chunk that Manager has laid. The four spawns after it give the tutorial, the
  // two remaining introductions and the first normal chunk.
  std::vector<std::string> road{m->ActiveChunks()[0]->name()};
  for (const std::string& name : Spawn(*m, 4)) road.push_back(name);
  EXPECT_EQ(road, (std::vector<std::string>{"S", "Tutorial", "Intro3", "Intro4", "A"}));
  ZK::SettingsContainer::SetCurrentWorldIndexSource({});
}

TEST_F(RoadChunkManagerTest, WithoutAUsableDirectorEveryChosenChunkIsOfDifficultyOne) {
  // No configuration, and one the director cannot walk (nothing rated above 0).
  FlowDirectorConfig unusable;
  unusable.difficultySpikes.push_back(DifficultySpike{{0}});
  // The cast gives both list entries the same pointer type, which the loop's initializer list
  // needs.
  for (FlowDirectorConfig* config : {static_cast<FlowDirectorConfig*>(nullptr), &unusable}) {
    SCOPED_TRACE(config ? "unusable configuration" : "no configuration");
    TrovikChunk* hard = world.Template({"Hard", ChunkType::Normal, 3});
    tutorial.notStarted = false;
    RoadChunkManager* m = Manager(world.Collection({start, a, hard, b}), config);
    EXPECT_EQ(run.state.FlowDirector(), nullptr);
    m->InitializeNonStartChunks();
    // A and B keep difficulty 1 supplied, so the fallback to any normal chunk has no reason to
    // bring in Hard.
    for (const std::string& name : Spawn(*m, 10)) EXPECT_NE(name, "Hard");
  }
}

// The configuration is null here too, but a timed level does without a director by design and must
// not log the warning. The capture starts before Manager, as the warning is logged during its
// setup.
TEST_F(RoadChunkManagerTest, ATimedLevelHasNoDirectorAndNoWarning) {
  run.state.SetNewMode(run.Mode("Level", nullptr, RunMode::TimedLevel));
  tutorial.notStarted = false;
  engine::LogCapture logs;
  Manager(world.Collection({start, a}));
  EXPECT_FALSE(logs.Contains("No director config was set."));
  EXPECT_EQ(run.state.FlowDirector(), nullptr);
}

// There are two levels of fallback. Without a chunk of difficulty 1, the one of difficulty 3 is
// used; with nothing but a start chunk, the spawn gives null and logs the reason.
TEST_F(RoadChunkManagerTest, AMissingDifficultyFallsBackToAnyNormalChunkAndNoneSkipsTheSpawn) {
  TrovikChunk* hard = world.Template({"Hard", ChunkType::Normal, 3});
  tutorial.notStarted = false;
  RoadChunkManager* m = Manager(world.Collection({start, hard}));
  engine::LogCapture logs;
  EXPECT_EQ(Spawn(*m, 1), (std::vector<std::string>{"Hard"}));
  EXPECT_TRUE(logs.Contains("Unable to find a valid chunk for difficulty 1. Using completely random chunk instead."));

  RoadChunkManager* bare = Manager(world.Collection({start}));
  EXPECT_EQ(Spawn(*bare, 1), (std::vector<std::string>{"none"}));
  EXPECT_TRUE(logs.Contains("No Normal chunk in the road collection of Road; spawn skipped."));
}

TEST_F(RoadChunkManagerTest, ASpawnerRequestTakesAChunkWithSpawnersFromTheCollectionWhenTheBagHasNone) {
  TrovikChunk* gems = world.Template({"Gems", ChunkType::Normal, 1, 10.0f, true});
  tutorial.notStarted = false;
  RoadChunkManager* m = Manager(world.Collection({start, a, gems}));
  EXPECT_EQ(m->GetGrabBagChunk(1, true), gems);
  EXPECT_EQ(m->GetGrabBagChunk(1, true), gems) << "from the collection: the bag holds only A";
  // The first request took Gems out of the bag. The second was served from the collection and left
  // A in place, so the next plain request still finds it.
  EXPECT_EQ(RoadChunkManager::ChunkGrabBag().at(1).size(), 1u);
  EXPECT_EQ(m->GetGrabBagChunk(1, false), a);
}

TEST_F(RoadChunkManagerTest, EverySpawnedChunkGoesThroughTheModesChunkProcess) {
  RecordingProcess process;
  auto mode = std::make_shared<ProcessMode>("Endless", nullptr);
  mode->process = &process;
  // The mode is set before Manager because the start chunk already goes through the process in
  // there.
  run.state.SetNewMode(mode);
  tutorial.notStarted = false;
  RoadChunkManager* m = Manager(world.Collection({start, a}));
  std::vector<std::string> raised;
  // The listener is added after the start chunk has been laid, which is why S is in the processed
  // list but not in the raised one.
  m->TrovikChunkSpawned.AddListener(
      ZK::Callback<TrovikChunk*>::Bind(this, [&](TrovikChunk* chunk) { raised.push_back(chunk->name()); }));
  m->InitializeNonStartChunks();
  Spawn(*m, 2);
  EXPECT_EQ(process.processed, (std::vector<std::string>{"S", "A", "A"}));
  EXPECT_EQ(raised, (std::vector<std::string>{"A", "A"}));
}

// Nothing has been spawned after the start chunk, so it is the current one, and its start marker
// lies at the manager's own position.
TEST_F(RoadChunkManagerTest, TheReviveStartsOnTheCurrentChunksStartMarker) {
  tutorial.notStarted = false;
  RoadChunkManager* m = Manager(world.Collection({start, a}));
  m->InitializeNonStartChunks();
  const engine::Vector3 point = m->GetCurrentChunkStartPoint();
  EXPECT_NEAR(point.x, m->transform()->position().x, 1e-5f);
  EXPECT_NEAR(point.y, m->transform()->position().y, 1e-5f);
}

TEST_F(RoadChunkManagerTest, TheRunStateForgetsTheDirectorWithItsManager) {
  FlowDirectorConfig config;
  config.difficultySpikes.push_back(DifficultySpike{{1}});
  tutorial.notStarted = false;
  RoadChunkManager* m = Manager(world.Collection({start, a}), &config);
  ASSERT_NE(run.state.FlowDirector(), nullptr);
  engine::Object::Destroy(m->gameObject());
  // Destruction is carried out as the frame runs, so the run state is checked after it.
  world.engine.StepFrame();
  EXPECT_EQ(run.state.FlowDirector(), nullptr);
}

// The bag of A and B loses one chunk to the first manager. As the second manager has the same
// collection, it must draw the other one.
TEST_F(RoadChunkManagerTest, ASecondRunInTheSameCollectionKeepsTheBags) {
  tutorial.notStarted = false;
  ChunkCollection& collection = world.Collection({start, a, b});
  RoadChunkManager* first = Manager(collection);
  Chunk* drawn = first->GetGrabBagChunk(1, false);
  RoadChunkManager* second = Manager(collection);
  EXPECT_NE(second->GetGrabBagChunk(1, false), drawn) << "the bag lost the first run's draw";
  // A new collection with the same chunks. The bag was empty after two draws, so a size of 2 shows
  // a rebuild, decided by which collection it is and not by what it holds.
  Manager(world.Collection({start, a, b}));
  EXPECT_EQ(RoadChunkManager::ChunkGrabBag().at(1).size(), 2u) << "another collection rebuilds the bags";
}

}  // namespace
}  // namespace flipride
