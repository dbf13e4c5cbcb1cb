/*
 * Drives a chunk recorder frame by frame in a headless engine and inspects the recordings it
 * leaves in the asset. A spawn event starts a recording, stepped frames add samples, and a chunk
 * change or a death event closes it. The recorder's current chunk is replaced by a field the tests
 * set, so no track is needed. Further tests work on recordings alone: rotation wrapping,
 * interpolation by frame, and the JSON file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "devtools/chunks/ChunkRecorder.h"
#include "devtools/chunks/ChunkRecordings.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "gameplay/player/Player.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/TrovikChunk.h"
#include "support/TempDataFolder.h"

namespace {

using ZK::ChunkRecording;
using ZK::ChunkStep;

// A recorder whose current chunk the test chooses.
class TestRecorder : public ZK::ChunkRecorder {
 public:
  flipride::TrovikChunk* current = nullptr;

 protected:
  flipride::TrovikChunk* CurrentChunk() const override { return current; }
};

// Builds two chunks 50 apart, a player and a recorder wired to the first chunk. The scene objects
// are held by raw pointer and not deleted here; the run state and the recordings asset are owned
// by the fixture.
class ChunkRecorderTest : public ::testing::Test {
 protected:
  ChunkRecorderTest() {
    runAsset = std::make_unique<flipride::RunState>();
    run = runAsset.get();
    first = MakeChunk("W0_First", 0.0f);
    second = MakeChunk("W0_Second", 50.0f);
    player = engine::GameObject::Create("Bike")->AddComponent<flipride::Player>();
    asset = std::make_unique<ZK::ChunkRecordings>();
    recorder = engine::GameObject::Create("Recorder")->AddComponent<TestRecorder>();
    recorder->recordingAsset = asset.get();
    recorder->runState = run;
    recorder->current = first;
    // The first step comes after the wiring, because a recorder that has no recordings asset by
    // then disables itself.
    engine.StepFrame();
  }

  flipride::TrovikChunk* MakeChunk(const std::string& name, float x) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({x, 0.0f, 0.0f});
    return go->AddComponent<flipride::TrovikChunk>();
  }

  engine::HeadlessEngine engine;
  std::unique_ptr<flipride::RunState> runAsset;
  flipride::RunState* run = nullptr;
  flipride::TrovikChunk* first = nullptr;
  flipride::TrovikChunk* second = nullptr;
  flipride::Player* player = nullptr;
  std::unique_ptr<ZK::ChunkRecordings> asset;
  TestRecorder* recorder = nullptr;
};

TEST_F(ChunkRecorderTest, SamplesEveryThirtyFramesAndClosesAtTheChunkChange) {
  run->playerSpawned.Raise(player);
  // 95 frames in the first chunk, then the bike is in the second one.
  for (int i = 0; i < 95; ++i) {
    player->transform()->SetPosition({static_cast<float>(i), 1.0f, 0.0f});
    engine.StepFrame();
  }
  recorder->current = second;
  // The 40 steps run from frame 95 to frame 134, past the sample at 120 that closes the first
  // recording. The bike stays at x = 94 meanwhile.
  engine.StepFrames(40);

  ZK::ChunkRecordingSet* set = asset->TryGetRecordings(first);
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->Count(), 1);
  ChunkRecording& r = *set->At(0);
  // Samples at 0, 30, 60, 90 of the ride and the closing one at 120.
  ASSERT_EQ(r.steps.size(), 5u);
  EXPECT_FLOAT_EQ(r.steps[1].X - r.steps[0].X, 30.0f);
  EXPECT_FLOAT_EQ(r.steps[3].X - r.steps[0].X, 90.0f);
  EXPECT_TRUE(r.success);
  EXPECT_EQ(r.lastStepFrames, 30);
  EXPECT_EQ(r.TotalFrames(), 120);
  // The second chunk's recording runs on, in that chunk's local space.
  ASSERT_NE(recorder->activeRecording(), nullptr);
  EXPECT_FLOAT_EQ(recorder->activeRecording()->steps.front().X, 94.0f - 50.0f);
}

TEST_F(ChunkRecorderTest, ADeathClosesAFailureAndTheEleventhRecordingDropsTheOldest) {
  for (int ride = 0; ride < 11; ++ride) {
    run->playerSpawned.Raise(player);
    // Rides last 10 to 20 frames, shorter than the 30-frame interval, so each recording is closed
    // by the death.
    engine.StepFrames(10 + ride);
    run->playerDied.Raise();
  }
  ZK::ChunkRecordingSet* set = asset->TryGetRecordings(first);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->Count(), 10);
  EXPECT_FALSE(set->At(0)->success);
  EXPECT_EQ(set->At(10), nullptr);
  EXPECT_EQ(set->At(-1), nullptr);
  EXPECT_EQ(recorder->activeRecording(), nullptr);
  // Nothing is recorded again until the next spawn.
  run->playerDied.Raise();
  EXPECT_EQ(set->Count(), 10);
}

TEST_F(ChunkRecorderTest, WithoutARecordingsAssetTheRecorderSwitchesItselfOff) {
  auto* idle = engine::GameObject::Create("Idle")->AddComponent<TestRecorder>();
  idle->runState = run;
  engine.StepFrame();
  EXPECT_FALSE(idle->enabled());
}

TEST(ChunkRecordingTest, RotationsAndInterpolation) {
  // Whole turns are removed with the sign kept: -370 becomes -10, not 350, and 725 becomes 5.
  EXPECT_FLOAT_EQ(ChunkStep(0, 0, -370.0f).Rotation, -10.0f);
  EXPECT_FLOAT_EQ(ChunkStep(0, 0, 725.0f).Rotation, 5.0f);
  // The shorter way round: 350 -> 10 passes through 360.
  const ChunkStep halfway = ChunkRecording::Lerp({0, 0, 350.0f}, {2, 4, 10.0f}, 0.5f);
  // The short way is 20 degrees, so halfway is 360, which wraps to 0.
  EXPECT_FLOAT_EQ(halfway.Rotation, 0.0f);
  EXPECT_FLOAT_EQ(halfway.X, 1.0f);
  // A factor of 3 is limited to 1, so X stops at 10 instead of reaching 30.
  EXPECT_FLOAT_EQ(ChunkRecording::Lerp({0, 0, 0}, {10, 0, 0}, 3.0f).X, 10.0f);

  ChunkRecording r;
  r.framesPerStep = 30;
  r.lastStepFrames = 10;
  // The steps stand for frames 0, 30 and 40, as the last one covers 10 frames. Frame 35 is
  // therefore halfway along it, and frame 500 stays on the final step.
  r.steps = {{0, 0, 0}, {30, 0, 0}, {40, 0, 0}};
  struct Case {
    int frame;
    float x;
  };
  for (const Case c : {Case{0, 0}, Case{15, 15}, Case{35, 35}, Case{39, 39}, Case{40, 40}, Case{500, 40}}) {
    SCOPED_TRACE(c.frame);
    EXPECT_FLOAT_EQ(r.GetInterpolated(c.frame).X, c.x);
  }
  EXPECT_EQ(r.TotalFrames(), 40);
}

TEST(ChunkRecordingTest, AddingARecordingWithoutAChunkIsRefused) {
  ZK::ChunkRecordings asset;
  try {
    asset.Add(ChunkRecording());
    FAIL() << "accepted a recording without a chunk";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("No Chunk specified inside recording"), std::string::npos);
  }
}

TEST(ChunkRecordingTest, TheRecordingsFileRoundTripsAndABrokenFileIsReported) {
  testsupport::TempDataFolder folder("devtools");
  const std::string path = (folder.path() / "ChunkRecordings.json").string();
  ZK::ChunkRecordings saved;
  ChunkRecording r;
  r.lastStepFrames = 12;
  r.success = true;
  r.steps = {{1, 2, 3}, {4, 5, -6}};
  // Goes straight into the named set, since Add on the asset refuses a recording that has no
  // chunk.
  saved.recordings["W0_Jump"].Add(r);
  std::string error;
  ASSERT_TRUE(saved.SaveToFile(path, &error)) << error;

  ZK::ChunkRecordings read;
  ASSERT_TRUE(read.LoadFromFile(path, &error)) << error;
  const ZK::ChunkRecordingSet* set = read.recordings.TryGetValue("W0_Jump");
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->recordings.size(), 1u);
  EXPECT_EQ(set->recordings[0].lastStepFrames, 12);
  EXPECT_FLOAT_EQ(set->recordings[0].steps[1].Rotation, -6.0f);

  // The temporary stream closes at the end of this statement, so the text is written out before
  // the load.
  std::ofstream(path) << "{ not json";
  EXPECT_FALSE(read.LoadFromFile(path, &error));
  EXPECT_NE(error.find("not a chunk recordings file"), std::string::npos);
}

}  // namespace
