/*
 * Checks the statistics kept about a road's difficulty, first on their own and then as a tracker
 * component feeds them during a run. The stats take a chunk index with the generated difficulties
 * and spikes, and update the current values and the records. The tracker reaches the road through
 * the host given to the run state, listens to its chunk-index event and updates whichever
 * statistics are current. Fakes stand in for host and road, so a test raises the event by hand;
 * the tracker starts listening on a stepped frame, not when it is added.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/loop/HeadlessEngine.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/run/FlowDirectorStatTracker.h"
#include "gameplay/run/FlowDirectorStats.h"
#include "gameplay/run/IRunSceneHost.h"
#include "gameplay/track/FlowDirector.h"
#include "gameplay/track/IChunkIndexSource.h"
#include "gameplay/track/IChunkTracker.h"

namespace runtest {
namespace {

using flipride::DifficultySpike;
using Steps = std::vector<std::int32_t>;

// Takes the lists by value so that each can be moved into its spike.
std::vector<DifficultySpike> Spikes(std::vector<Steps> steps) {
  std::vector<DifficultySpike> out;
  for (Steps& s : steps) out.push_back(DifficultySpike{std::move(s)});
  return out;
}

// Chunk indices count from 1, so chunk 3 reads the third difficulty, 5. The spikes cover the
// sequence by their lengths: {1, 2} holds chunks 1 and 2, {5, 1} holds 3 and 4. A spike's rating
// is its largest step, here 2 and 5.
TEST(FlowDirectorStatsTest, FollowsTheDifficultyAndTheSpikeRatings) {
  const std::vector<std::int32_t> sequence{1, 2, 5, 1, 3};
  const std::vector<DifficultySpike> spikes = Spikes({{1, 2}, {5, 1}, {3}});
  flipride::FlowDirectorStats stats;

  stats.HandleChunkIndexUpdated(1, sequence, spikes);
  EXPECT_EQ(stats.currentDifficulty, 1);
  EXPECT_EQ(stats.currentDifficultySpike.deltaDifficultyDifferencesInOrder, (Steps{1, 2}));
  EXPECT_EQ(stats.highestAttainedCR, 2);

  stats.HandleChunkIndexUpdated(3, sequence, spikes);
  EXPECT_EQ(stats.currentDifficulty, 5);
  // Only the difficulty being left counts as succeeded, so the jump from chunk 1 to 3 records 1
  // and not the 2 of the skipped chunk.
  EXPECT_EQ(stats.highestSucceededDifficulty, 1);
  EXPECT_EQ(stats.highestAttainedDifficulty, 5);
  EXPECT_EQ(stats.highestSucceededCR, 2);
  EXPECT_EQ(stats.highestAttainedCR, 5);

  // Beyond the sequence: difficulty -1 and the first spike again.
  stats.HandleChunkIndexUpdated(9, sequence, spikes);
  EXPECT_EQ(stats.currentDifficulty, -1);
  // The 5 just left becomes the succeeded record, while the -1 cannot lower the attained one.
  EXPECT_EQ(stats.highestSucceededDifficulty, 5);
  EXPECT_EQ(stats.highestAttainedDifficulty, 5);
  EXPECT_EQ(stats.currentDifficultySpike.deltaDifficultyDifferencesInOrder, (Steps{1, 2}));
  // The index is the chunk index less one, 9 - 1 = 8, and is not limited to the sequence's length.
  EXPECT_EQ(stats.CurrentDifficultyIndex(), 8);
}

// Chunk 2 is in the first spike and chunk 3 opens the second. Both have 2 as their largest step,
// so the move leaves the succeeded rating at 0. Chunk 5 falls in {0}: the rating changes, 2
// becomes succeeded, and the attained record stays at 2.
TEST(FlowDirectorStatsTest, TheRatingRecordsMoveOnlyWhenTheRatingChanges) {
  const std::vector<std::int32_t> sequence{2, 3, 3, 1, 1};
  // The second spike is another one of the same rating.
  const std::vector<DifficultySpike> spikes = Spikes({{1, 2}, {2, 0}, {0}});
  flipride::FlowDirectorStats stats;

  stats.HandleChunkIndexUpdated(2, sequence, spikes);
  stats.HandleChunkIndexUpdated(3, sequence, spikes);
  EXPECT_EQ(stats.currentDifficultySpike.deltaDifficultyDifferencesInOrder, (Steps{2, 0}));
  EXPECT_EQ(stats.highestSucceededCR, 0);
  EXPECT_EQ(stats.highestAttainedCR, 2);

  stats.HandleChunkIndexUpdated(5, sequence, spikes);
  EXPECT_EQ(stats.currentDifficultySpike.deltaDifficultyDifferencesInOrder, (Steps{0}));
  EXPECT_EQ(stats.highestSucceededCR, 2);
  EXPECT_EQ(stats.highestAttainedCR, 2);
}

// Index 0 gives 0 - 1 = -1 and the empty lists are not read. The records keep their 0, since -1
// does not exceed it.
TEST(FlowDirectorStatsTest, ARoadWithNothingGeneratedGivesMinusOneAndAnEmptySpike) {
  flipride::FlowDirectorStats stats;
  stats.HandleChunkIndexUpdated(0, {}, {});
  EXPECT_EQ(stats.CurrentDifficultyIndex(), -1);
  EXPECT_EQ(stats.currentDifficulty, -1);
  EXPECT_TRUE(stats.currentDifficultySpike.deltaDifficultyDifferencesInOrder.empty());
  EXPECT_EQ(stats.highestAttainedDifficulty, 0);
  EXPECT_EQ(stats.highestAttainedCR, 0);
}

// Loaded in this order, the baseline plus each step gives the difficulties 1, 1, 2, 3 for chunks 1
// to 4.
flipride::FlowDirectorConfig TwoSpikeConfig() {
  flipride::FlowDirectorConfig config;
  config.baselineDifficulty = 1;
  config.difficultySpikes = Spikes({{0, 0}, {1, 2}});
  return config;
}

// The road chunk manager as the tracker sees it: the run's chunk tracker with
// a chunk-index event.
class FakeRoad : public engine::Component, public flipride::IChunkTracker, public flipride::IChunkIndexSource {
 public:
  flipride::IntEvent chunkIndexChanged;
  flipride::Chunk* CurrentChunk() override { return nullptr; }
  flipride::Chunk* PreviousChunk() override { return nullptr; }
  flipride::Chunk* PeekNextChunk() override { return nullptr; }
  flipride::IntEvent& ChunkIndexChangedEvent() override { return chunkIndexChanged; }
};

// Answers with whatever `road` holds at the moment of the call, so a test can take the road away
// or replace it. MoveToRespawnPos calls `done` at once, so no caller waits on a move.
class FakeGameManager : public engine::Component, public flipride::IRunSceneHost {
 public:
  FakeRoad* road = nullptr;
  flipride::IChunkTracker* RunChunkTracker() override { return road; }
  int CurrentChunkIndex() const override { return 0; }
  engine::Vector3 GetCurrentChunkStartPoint() const override { return engine::Vector3::zero(); }
  void ResetCurrentChunk() override {}
  void MoveToRespawnPos(engine::Vector3, std::function<void()> done) override { done(); }
  void ResetValuesForGameMode() override {}
};

class FlowDirectorStatTrackerTest : public ::testing::Test {
 protected:
  // Prepares the road, host, statistics and both spikes, but leaves Initialize and SetFlowDirector
  // to the tests, which vary when and whether the tracker can find them.
  FlowDirectorStatTrackerTest() {
    road = engine::GameObject::Create("Road")->AddComponent<FakeRoad>();
    manager = engine::GameObject::Create("GameManager")->AddComponent<FakeGameManager>();
    manager->road = road;
    rig.state.RunResetStats();
    director.LoadNextDifficultySpike(true);
    director.LoadNextDifficultySpike(false);
  }

  // runState is set after the component is added but before a frame runs, and the tracker does not
  // start until that frame.
  flipride::FlowDirectorStatTracker* AddTracker() {
    auto* tracker = engine::GameObject::Create("Tracker")->AddComponent<flipride::FlowDirectorStatTracker>();
    tracker->runState = &rig.state;
    return tracker;
  }
  // Looked up anew on each call, because RunResetStats puts a new statistics object in place.
  const flipride::FlowDirectorStats& Stats() const { return rig.state.StatTracker()->FlowDirectorStats(); }

  engine::HeadlessEngine engine;
  RunRig rig;
  FakeRoad* road = nullptr;
  FakeGameManager* manager = nullptr;
  // config and random must stay declared before director, which is constructed from both.
  flipride::FlowDirectorConfig config = TwoSpikeConfig();
  engine::SeededRandom random{3};
  flipride::FlowDirector director{config, random};
};

TEST_F(FlowDirectorStatTrackerTest, FeedsTheCurrentStatisticsFromItsStartUntilItIsDestroyed) {
  rig.state.Initialize(manager);
  rig.state.SetFlowDirector(&director);
  flipride::FlowDirectorStatTracker* tracker = AddTracker();
  road->chunkIndexChanged.Raise(1);
  EXPECT_EQ(Stats().currentChunkIndex, 0);  // not started yet

  engine.StepFrame();
  road->chunkIndexChanged.Raise(3);
  EXPECT_EQ(Stats().currentChunkIndex, 3);
  EXPECT_EQ(Stats().currentDifficulty, 2);  // step 1 of the spike (1, 2) plus the baseline
  EXPECT_EQ(Stats().highestAttainedCR, 2);

  // A new run's statistics get the following changes; the old ones keep theirs.
  const flipride::StatisticsTrackerState* previous = rig.state.StatTracker();
  rig.state.RunResetStats();
  road->chunkIndexChanged.Raise(4);
  EXPECT_EQ(Stats().currentChunkIndex, 4);
  EXPECT_EQ(previous->FlowDirectorStats().currentChunkIndex, 3);

  engine::Object::Destroy(tracker->gameObject());
  engine.StepFrame();
  // A listener left here would be called on a destroyed tracker at the next Raise.
  EXPECT_EQ(road->chunkIndexChanged.DataListenerCount(), 0u);
}

// Without a director there are no difficulties to look up, and the event is then ignored as a
// whole: even the chunk index stays 0.
TEST_F(FlowDirectorStatTrackerTest, ARunWithoutADirectorLeavesTheStatisticsAlone) {
  rig.state.Initialize(manager);
  AddTracker();
  engine.StepFrame();
  road->chunkIndexChanged.Raise(2);
  EXPECT_EQ(Stats().currentChunkIndex, 0);
  EXPECT_EQ(Stats().currentDifficulty, 0);
}

// The first two frames find no host and so no road. The tracker keeps looking, and the first frame
// after Initialize subscribes it.
TEST_F(FlowDirectorStatTrackerTest, ARoadRegisteredAfterTheStartIsFollowedFromTheNextFrame) {
  rig.state.SetFlowDirector(&director);
  flipride::FlowDirectorStatTracker* tracker = AddTracker();
  engine.StepFrames(2);
  EXPECT_FALSE(tracker->IsListening());

  rig.state.Initialize(manager);
  engine.StepFrame();
  ASSERT_TRUE(tracker->IsListening());
  engine.StepFrame();
  EXPECT_EQ(road->chunkIndexChanged.DataListenerCount(), 1u);  // once, not every frame
  road->chunkIndexChanged.Raise(1);
  // The baseline of 1 plus the first spike's first step of 0.
  EXPECT_EQ(Stats().currentDifficulty, 1);
}

TEST_F(FlowDirectorStatTrackerTest, ARoadDestroyedFirstIsLetGoAndAReplacementIsFollowed) {
  rig.state.Initialize(manager);
  rig.state.SetFlowDirector(&director);
  flipride::FlowDirectorStatTracker* tracker = AddTracker();
  engine.StepFrame();
  engine::Object::Destroy(road->gameObject());
  // A plain pointer is not cleared by Destroy, so without this line the manager would go on
  // handing out the destroyed road.
  manager->road = nullptr;
  engine.StepFrame();
  EXPECT_FALSE(tracker->IsListening());

  FakeRoad* next = engine::GameObject::Create("Road2")->AddComponent<FakeRoad>();
  manager->road = next;
  // The tracker picks up the replacement during this frame; an index raised before it would be
  // missed.
  engine.StepFrame();
  next->chunkIndexChanged.Raise(1);
  EXPECT_EQ(Stats().currentChunkIndex, 1);
  engine::Object::Destroy(tracker->gameObject());
  engine.StepFrame();
  EXPECT_EQ(next->chunkIndexChanged.DataListenerCount(), 0u);
}

}  // namespace
}  // namespace runtest
