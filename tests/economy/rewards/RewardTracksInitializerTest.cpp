// The reward tracks' save entry through a running core: registered by the
// core's listener once the store is loaded, written as the XML text itself,
// read back at the next start, and a stored entry of another version left
// alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lifecycle/LifecycleTestSupport.h"
#include "economy/EconomyTestSupport.h"
#include "economy/rewards/RewardTracksInitializer.h"
#include "engine/platform/Log.h"

namespace {

using ZK::SaveSystem::SaveDataWrapper;

// Each Start() makes a new core and a new collection around the one shared track_, so a test can
// shut one core down and start another to see what was stored.
class RewardTracksInitializerTest : public lifecycletest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    track_.SetName("Rank");
    RewardTrack::Step step;
    step.SetID("- None -");
    step.required = 10;
    step.id = 3;
    track_.steps.push_back(step);
  }

  using RewardTrack = flipride::RewardTrack;

  // A core whose one listener sets up a fresh collection holding the track.
  flipride::RewardTracks& Start() {
    auto& tracks = Own<flipride::RewardTracks>();
    tracks.assets = std::vector<engine::Ref<RewardTrack>>{&track_};
    tracks.Initialize();
    auto& initializer = Own<flipride::RewardTracksInitializer>();
    initializer.collection = &tracks;
    cores_.push_back(lifecycletest::MakeCore());
    // Has to be attached before Initialize(), because the listener does its work within that call.
    cores_.back()->onInitialize.push_back(&initializer);
    cores_.back()->Initialize();
    initializer_ = &initializer;
    return tracks;
  }
  ZK::Core& core() { return *cores_.back(); }
  // Reads the store rather than the running collection, so it shows what a save really wrote. A
  // missing entry gives nullopt.
  std::optional<SaveDataWrapper> Stored() {
    auto store = lifecycletest::ReadStore(core());
    SaveDataWrapper record;
    if (!store->GetObject("RewardTrack", record, SaveDataWrapper{})) return std::nullopt;
    return record;
  }
  // Plants an entry through a core made just for this. It must be called before Start(), whose
  // core then finds the entry while it initializes.
  void Store(const SaveDataWrapper& record) {
    auto store = lifecycletest::ReadStore(*lifecycletest::MakeCore());
    store->SetObject("RewardTrack", record);
    ASSERT_TRUE(store->Save(true));
  }

  RewardTrack track_;
  flipride::RewardTracksInitializer* initializer_ = nullptr;
  // Earlier cores stay here until the test ends; core() is the latest.
  std::vector<std::unique_ptr<ZK::Core>> cores_;
};

TEST_F(RewardTracksInitializerTest, TheEntryIsTheXmlTextOfVersionOneAndSurvivesARestart) {
  engine::LogCapture quiet;
  Start();
  ASSERT_TRUE(initializer_->IsInitialized());
  EXPECT_FALSE(initializer_->IsSaveDataDirty());
  ASSERT_TRUE(track_.HandleProgress(12));
  // 12 passes the step at 10, so its id 3 can be claimed and shows up in the saved text as
  // claimed="3".
  ASSERT_TRUE(track_.ClaimReward(track_[0]));
  EXPECT_TRUE(initializer_->IsSaveDataDirty());
  core().Save();

  const std::optional<SaveDataWrapper> record = Stored();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->version, 1);
  EXPECT_EQ(record->data, std::optional<std::string>(R"(<RewardTracksSaveData><roadStates>)"
                                                     R"(<RewardTrackState id="Rank" progress="12" claimed="3" />)"
                                                     R"(</roadStates></RewardTracksSaveData>)"));

  // The next start gets a new collection, so the progress and the claim seen afterwards have been
  // read back from the store.
  core().Shutdown();
  Start();
  EXPECT_EQ(track_.CurrentProgress(), 12u);
  EXPECT_FALSE(track_.IsUnclaimed(track_[0]));
}

TEST_F(RewardTracksInitializerTest, AStoredEntryOfAnotherVersionIsLoggedAndKept) {
  engine::LogCapture capture;
  const SaveDataWrapper future(R"(<RewardTracksSaveData><roadStates /></RewardTracksSaveData>)", 2);
  Store(future);
  economytest::DevLogLines log;
  flipride::RewardTracks& tracks = Start();
  // The mismatch stops only the reward tracks: the core still starts, while the collection stays
  // uninitialized and its track refuses progress.
  EXPECT_TRUE(core().IsInitialized());
  EXPECT_FALSE(tracks.IsInitialized());
  ASSERT_EQ(log.Messages("RewardTrack").size(), 1u);
  EXPECT_NE(log.Messages("RewardTrack")[0].find("A SaveData conversion step is required"), std::string::npos);
  EXPECT_FALSE(track_.HandleProgress(5));

  // Saving must pass over the uninitialized collection. Writing fresh states here would overwrite
  // the version 2 entry and lose its data.
  core().Save();
  const std::optional<SaveDataWrapper> record = Stored();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->version, 2);
  EXPECT_EQ(record->data, future.data);
}

}  // namespace
