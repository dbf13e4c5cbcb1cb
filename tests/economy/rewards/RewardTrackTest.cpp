/*
 * Drives reward tracks built in code through progress, claims, resets and save round trips. A test
 * makes its tracks with Track() and then calls Collection(), which puts them into a new
 * RewardTracks, initializes it and loads a saved record or none; progress and claims come after
 * that. Claims end in the recording reward, whose lines land in the journal, while the collection
 * holds the saved states and their dirty flag. A second call to Collection() over the same tracks
 * plays the part of a restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/lifecycle/FrameworkExceptions.h"
#include "economy/EconomyTestSupport.h"
#include "economy/rewards/RewardTracks.h"
#include "economy/rewards/Rewards.h"
#include "engine/platform/Log.h"

namespace {

using economytest::DevLogLines;
using economytest::RecordingReward;
using flipride::ProgressionType;
using flipride::RewardTrack;
using ZK::SaveSystem::SaveDataWrapper;

// The largest 32-bit count. NextStepUnlocksAt() gives it when no step is left, and one test uses
// it as a real threshold to reach the top of the range.
constexpr std::uint32_t kNoNextStep = 4294967295u;

struct StepSpec {
  std::uint32_t required;
  std::uint32_t id;
};

// Tracks made in code, in one collection whose steps pay the recording
// reward (amount = step id).
class RewardTrackTest : public ::testing::Test {
 protected:
  RewardTrackTest() {
    rewards.assets = std::vector<engine::Ref<flipride::RewardAsset>>{&reward};
    rewards.Initialize();
  }

  // The track sits behind a unique_ptr, so the returned reference stays good when a later call
  // makes the vector grow. The track joins a collection only when Collection() runs, so a test
  // makes all its tracks first.
  RewardTrack& Track(const std::string& name, ProgressionType type, const std::vector<StepSpec>& specs) {
    auto track = std::make_unique<RewardTrack>();
    track->SetName(name);
    track->progressionType = type;
    for (const StepSpec& spec : specs) {
      RewardTrack::Step step;
      step.SetID("Recorder");
      // The amount repeats the id, so a journal line such as "OnGain 7 RankTrack " tells which
      // step paid.
      step.amount = static_cast<std::int32_t>(spec.id);
      step.required = spec.required;
      step.id = spec.id;
      track->steps.push_back(step);
    }
    owned.push_back(std::move(track));
    return *owned.back();
  }
  // The collection of every track made so far, with fresh or loaded states.
  flipride::RewardTracks& Collection(const std::optional<SaveDataWrapper>& stored = std::nullopt) {
    std::vector<engine::Ref<RewardTrack>> refs;
    for (const auto& t : owned) refs.emplace_back(t.get());
    // Destroys the former collection, while the track objects live on in owned and are listed
    // again in the order they were made.
    tracks = std::make_unique<flipride::RewardTracks>();
    tracks->assets = refs;
    tracks->Initialize();
    // May throw for a record of another version. By then tracks already points at the new
    // collection, so a test can still look at the state it was left in.
    tracks->LoadSaveDataWrapper(stored);
    return *tracks;
  }

  // Declared before reward, which is constructed with it; members are built in declaration order.
  std::vector<std::string> journal;
  RecordingReward reward{"Recorder", journal};
  flipride::Rewards rewards;
  // Declared before tracks, so the collection is destroyed before the track objects it refers to.
  std::vector<std::unique_ptr<RewardTrack>> owned;
  std::unique_ptr<flipride::RewardTracks> tracks;
};

TEST_F(RewardTrackTest, AHighScoreTrackTakesOnlyABetterValue) {
  RewardTrack& best = Track("Best", ProgressionType::HighScore, {{50, 1}, {100, 2}});
  Collection();
  ASSERT_TRUE(best.HandleProgress(40));
  // Clears the mark left by the accepted 40, so that the two refused values can be seen to leave
  // the data clean.
  tracks->SetIsDirtySaveData(false);
  EXPECT_FALSE(best.HandleProgress(40));
  EXPECT_FALSE(best.HandleProgress(30));
  EXPECT_FALSE(tracks->IsDirtySaveData());
  EXPECT_EQ(best.CurrentProgress(), 40u);
  EXPECT_TRUE(best.HandleProgress(41));
  EXPECT_TRUE(tracks->IsDirtySaveData());
  EXPECT_EQ(best.NextStepIndex(), 0);
  // A high score replaces the old value instead of adding to it: 70 passes 50 but not 100, whereas
  // 41 + 70 = 111 would have finished the track.
  EXPECT_TRUE(best.HandleProgress(70));
  EXPECT_EQ(best.NextStepIndex(), 1);
  EXPECT_EQ(best.NextStepUnlocksAt(), 100u);
}

TEST_F(RewardTrackTest, AnIncrementalTrackMayPassItsMaximumOnceAndThenRefuses) {
  RewardTrack& rank = Track("Rank", ProgressionType::Incremental, {{10, 1}, {20, 2}, {30, 3}});
  RewardTrack& empty = Track("Empty", ProgressionType::Incremental, {});
  Collection();
  // A track without steps counts as fully unlocked from the start, and so it refuses progress.
  EXPECT_TRUE(empty.IsFullyUnlocked());
  EXPECT_EQ(empty.NextStepIndex(), -1);
  EXPECT_FALSE(empty.HandleProgress(5));

  // Adding zero is accepted while steps remain, and it marks the save data dirty even though the
  // count stays the same.
  EXPECT_TRUE(rank.HandleProgress(0));
  EXPECT_TRUE(tracks->IsDirtySaveData());
  ASSERT_TRUE(rank.HandleProgress(25));
  EXPECT_EQ(rank.NextStepIndex(), 2);
  EXPECT_EQ(rank.NextStepUnlocksAt(), 30u);
  EXPECT_EQ(rank.PreviousStepUnlockedAt(), 20u);
  // 25 lies halfway between the steps at 20 and 30: (25 - 20) / (30 - 20) = 0.5.
  EXPECT_FLOAT_EQ(rank.CurrentStepLerp(), 0.5f);
  // The step at 30 is still open, so the whole 100 is added and the count ends past the maximum.
  // The fraction is nevertheless capped at 1, and the next call is refused.
  EXPECT_TRUE(rank.HandleProgress(100));
  EXPECT_EQ(rank.CurrentProgress(), 125u);
  EXPECT_TRUE(rank.IsFullyUnlocked());
  EXPECT_EQ(rank.NextStepIndex(), -1);
  EXPECT_EQ(rank.NextStepUnlocksAt(), kNoNextStep);
  EXPECT_EQ(rank.PreviousStepIndex(), 2);
  EXPECT_FLOAT_EQ(rank.CurrentProgressLerp(), 1.0f);
  EXPECT_FALSE(rank.HandleProgress(1));
}

TEST_F(RewardTrackTest, IncrementalProgressStopsAtTheLargestCountRatherThanWrapping) {
  RewardTrack& far = Track("Far", ProgressionType::Incremental, {{kNoNextStep, 1}});
  Collection();
  // Leaves room for 5 more. Adding 10 in 32 bits would wrap round to 4; the count must stop at the
  // limit instead, which is also the step's threshold.
  ASSERT_TRUE(far.HandleProgress(kNoNextStep - 5));
  EXPECT_TRUE(far.HandleProgress(10));
  EXPECT_EQ(far.CurrentProgress(), kNoNextStep);
  EXPECT_TRUE(far.IsFullyUnlocked());
}

TEST_F(RewardTrackTest, AStepIsClaimedOnceWhenReachedAndPaysFromThePlacement) {
  RewardTrack& rank = Track("RankTrack", ProgressionType::Incremental, {{10, 7}, {20, 8}, {30, 7}});
  RewardTrack& video = Track("Video", ProgressionType::Incremental, {{1, 1}});
  // Set on one track only, so the journal shows both cases: the override is passed as the
  // placement, and without one the track's name is.
  video.placementOverride = "RVRewardTrack";
  Collection();
  const RewardTrack::Step& first = rank[0];
  rank.HandleProgress(5);
  EXPECT_FALSE(rank.ClaimReward(first));
  rank.HandleProgress(30);
  // 5 + 30 = 35 passes all three steps. The list has one entry for each unclaimed step, not for
  // each distinct id, hence the second 7.
  EXPECT_EQ(rank.UnclaimedIDs(), (std::vector<std::uint32_t>{7, 8, 7}));
  EXPECT_TRUE(rank.ClaimReward(first));
  EXPECT_FALSE(rank.ClaimReward(first));
  // The last step shares the first one's id, and so its claim.
  EXPECT_FALSE(rank.ClaimReward(rank[2]));
  EXPECT_EQ(rank.UnclaimedIDs(), (std::vector<std::uint32_t>{8}));
  video.HandleProgress(1);
  EXPECT_TRUE(video.ClaimReward(video[0]));
  EXPECT_EQ(journal, (std::vector<std::string>{"OnGain 7 RankTrack ", "OnGain 1 RVRewardTrack "}));
  EXPECT_EQ(rank.State()->idsClaimed, (std::vector<std::uint32_t>{7}));
  EXPECT_EQ(rank.GetStepIndex(rank[1]), 1);
  RewardTrack::Step stranger;
  EXPECT_EQ(rank.GetStepIndex(stranger), -1);
  // The lookup gives the address of the track's own step, not of a copy.
  EXPECT_EQ(rank.GetReward(8), &rank[1]);
  EXPECT_EQ(rank.GetReward(9), nullptr);
}

TEST_F(RewardTrackTest, AResetWithAnUnclaimedStepIsRefusedOnlyWhenChecked) {
  engine::LogCapture quiet;
  RewardTrack& rank = Track("Rank", ProgressionType::Incremental, {{10, 1}, {20, 2}});
  RewardTrack& other = Track("Other", ProgressionType::Incremental, {{10, 1}});
  Collection();
  rank.HandleProgress(15);
  tracks->SetIsDirtySaveData(false);
  DevLogLines log;
  // With true, the unclaimed step at 10 blocks the reset and nothing changes. With false, the
  // state is dropped along with the reward still waiting in it.
  EXPECT_FALSE(rank.ResetTrack(true));
  EXPECT_EQ(rank.CurrentProgress(), 15u);
  EXPECT_TRUE(log.lines().empty());

  EXPECT_TRUE(rank.ResetTrack(false));
  EXPECT_EQ(log.Messages("RewardTrack"), (std::vector<std::string>{"Removed TrackData for Rank"}));
  EXPECT_TRUE(tracks->IsDirtySaveData());
  EXPECT_EQ(rank.CurrentProgress(), 0u);
  EXPECT_EQ(rank.NextStepIndex(), 0);
  // The fresh state goes to the end of the list.
  const auto& states = tracks->SaveData()->roadStates;
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]->uniqueID, "Other");
  EXPECT_EQ(states[1].get(), rank.State());
  (void)other;
}

TEST_F(RewardTrackTest, StepQueriesAndFractions) {
  RewardTrack& rank = Track("Rank", ProgressionType::Incremental, {{10, 1}, {20, 2}, {40, 3}});
  Collection();
  struct Case {
    std::uint32_t progress;
    std::int32_t lastUnlocked;
  };
  // Thresholds are inclusive, and a value past the end stays at the last index. Below the first
  // step the answer is also 0, so 0 alone does not tell that a step was reached;
  // PreviousStepIndex() gives -1 for that.
  for (const Case c : {Case{0, 0}, Case{9, 0}, Case{10, 0}, Case{25, 1}, Case{40, 2}, Case{99, 2}}) {
    SCOPED_TRACE(c.progress);
    EXPECT_EQ(rank.GetLastUnlockedIndexForProgress(c.progress), c.lastUnlocked);
  }
  EXPECT_EQ(rank.PreviousStepUnlockedAt(), 0u);
  EXPECT_EQ(rank.PreviousStepIndex(), -1);
  rank.HandleProgress(10);
  // 10 of the maximum 40 is 0.25. The fraction within the step is 0, because 10 is just where the
  // stretch to 20 begins.
  EXPECT_FLOAT_EQ(rank.CurrentProgressLerp(), 0.25f);
  EXPECT_FLOAT_EQ(rank.CurrentStepLerp(), 0.0f);
  EXPECT_EQ(rank.Title(), "Rank");
  EXPECT_EQ(rank.Placement(), "Rank");
  EXPECT_TRUE(rank.NoPlacementSet());
}

TEST_F(RewardTrackTest, SavedStatesAreTheXmlTextItselfAndLoadBack) {
  RewardTrack& rank = Track("Rank", ProgressionType::Incremental, {{10, 1}, {12, 2}, {20, 3}});
  Track("Other", ProgressionType::HighScore, {{5, 1}});
  Collection();
  // Loading is not a change, so the data starts clean, and clean data gives no text to store.
  EXPECT_FALSE(tracks->IsDirtySaveData());
  EXPECT_EQ(tracks->GetSaveData(), std::nullopt);
  rank.HandleProgress(12);
  rank.ClaimReward(rank[0]);
  rank.ClaimReward(rank[1]);
  const std::optional<std::string> text = tracks->GetSaveData();
  ASSERT_TRUE(text);
  // The comparison is exact, so attribute order and spacing are part of the stored form. Other is
  // written too, although it never moved.
  EXPECT_EQ(*text, R"(<RewardTracksSaveData><roadStates><RewardTrackState id="Rank" progress="12" claimed="1,2" />)"
                   R"(<RewardTrackState id="Other" progress="0" claimed="" /></roadStates></RewardTracksSaveData>)");

  Collection(SaveDataWrapper(*text, 1));
  EXPECT_EQ(rank.CurrentProgress(), 12u);
  EXPECT_EQ(rank.State()->idsClaimed, (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(rank.NextStepIndex(), 2);
  EXPECT_FALSE(tracks->IsDirtySaveData());
}

TEST_F(RewardTrackTest, StoredStatesReadLeniently) {
  engine::LogCapture quiet;
  RewardTrack& rank = Track("Rank", ProgressionType::Incremental, {{20, 1}});
  struct Case {
    const char* name;
    const char* state;
    std::vector<std::uint32_t> claimed;
  };
  // A missing claimed list reads like an empty one, and a bad piece is skipped without losing its
  // neighbours. The ids 4 and 6 are kept although the track has no such steps.
  const Case cases[] = {
      {"empty claimed", R"(<RewardTrackState id="Rank" progress="12" claimed="" />)", {}},
      {"no claimed", R"(<RewardTrackState id="Rank" progress="12" />)", {}},
      {"a bad piece", R"(<RewardTrackState id="Rank" progress="12" claimed="4,x,6" />)", {4, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text =
        std::string("<RewardTracksSaveData><roadStates>") + c.state + "</roadStates>" + "</RewardTracksSaveData>";
    Collection(SaveDataWrapper(text, 1));
    EXPECT_EQ(rank.CurrentProgress(), 12u);
    EXPECT_EQ(rank.State()->idsClaimed, c.claimed);
  }

  DevLogLines log;
  // The elements are never closed, so the text does not parse. That is logged rather than thrown,
  // and the collection ends up initialized with fresh states.
  Collection(SaveDataWrapper(std::string("<RewardTracksSaveData><roadStates>"), 1));
  EXPECT_EQ(rank.CurrentProgress(), 0u);
  EXPECT_TRUE(tracks->IsInitialized());
  EXPECT_EQ(log.Messages("RewardTrack"),
            (std::vector<std::string>{"The stored reward tracks do not read as RewardTracksSaveData; the tracks "
                                      "start anew"}));
}

TEST_F(RewardTrackTest, AnotherVersionNeedsAConversionStep) {
  Track("Rank", ProgressionType::Incremental, {{20, 1}});
  const std::string text = R"(<RewardTracksSaveData><roadStates /></RewardTracksSaveData>)";
  try {
    // The text itself is well formed; the version number alone causes the exception.
    Collection(SaveDataWrapper(text, 2));
    ADD_FAILURE() << "version 2 was read";
  } catch (const ZK::VersionMismatchException& e) {
    EXPECT_STREQ(e.what(), "A SaveData conversion step is required");
  }
  EXPECT_FALSE(tracks->IsInitialized());
  EXPECT_EQ(tracks->SaveData(), nullptr);
}

TEST_F(RewardTrackTest, PurgeDropsTheStatesOfTracksNoLongerConfigured) {
  engine::LogCapture quiet;
  Track("Rank", ProgressionType::Incremental, {{20, 1}});
  const std::string text =
      R"(<RewardTracksSaveData><roadStates><RewardTrackState id="Gone" progress="3" claimed="" />)"
      R"(<RewardTrackState id="Rank" progress="4" claimed="" /></roadStates></RewardTracksSaveData>)";
  Collection(SaveDataWrapper(text, 1));
  // Loading keeps the state of a track that is not configured. Only the purge removes it, and it
  // marks the data dirty so that the shorter list gets saved.
  ASSERT_EQ(tracks->SaveData()->roadStates.size(), 2u);
  tracks->PurgeUnknownTracks();
  ASSERT_EQ(tracks->SaveData()->roadStates.size(), 1u);
  EXPECT_EQ(tracks->SaveData()->roadStates[0]->uniqueID, "Rank");
  EXPECT_TRUE(tracks->IsDirtySaveData());
}

}  // namespace
