#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "gameplay/modes/EndlessTestSupport.h"
#include "gameplay/run/StatisticsTrackerState.h"

namespace flipride {
namespace {

class EndlessHighScoresTest : public ::testing::Test {
 protected:
  EndlessHighScoresTest() { rig.worldData.Data().highestUnlockedWorld = 2; }

  endlesstest::EndlessRig rig;
  EndlessModeSaveDataHandler& scores = rig.scores;
};

TEST_F(EndlessHighScoresTest, AFirstRunInWorldTwoAppendsThreeEntriesAndRecordsInTheLast) {
  rig.worldManager->SetCurrentWorld(2);
  StatisticsTrackerState run;
  run.AddScore(90);
  run.SetChunksPassed(3);
  scores.ProcessRunStats(run);
  ASSERT_EQ(scores.Data().highestScores.size(), 3u);
  const HighScores& entry = scores.Data().highestScores[2];
  EXPECT_EQ(entry.highScore, 90);
  EXPECT_EQ(entry.lastScore, 90);
  EXPECT_EQ(entry.totalWorldRuns, 1);
  EXPECT_TRUE(entry.IsNewHighScore);
  // The chunk the run ended in does not count.
  EXPECT_EQ(entry.chunksPassed, 2);
  ASSERT_NE(entry.dailyScores, nullptr);
  EXPECT_EQ(entry.dailyScores->runs, 1);
  EXPECT_EQ(entry.dailyScores->totalChunksPassed, 2);
  EXPECT_EQ(scores.Data().highestScores[0].totalWorldRuns, 0);
  EXPECT_TRUE(scores.IsDirtySaveData());
  EXPECT_EQ(scores.WorldHighScore(2), 90);
  EXPECT_EQ(scores.ChunksPassedInWorld(), 2);
}

TEST_F(EndlessHighScoresTest, OnlyABetterValueIsKept) {
  StatisticsTrackerState first, equal;
  first.AddScore(50);
  first.SetChunksPassed(1);
  equal.AddScore(50);
  scores.ProcessRunStats(first);
  scores.ProcessRunStats(equal);
  const HighScores* entry = scores.CurrentWorldHighScores();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->highScore, 50);
  EXPECT_FALSE(entry->IsNewHighScore);
  EXPECT_EQ(entry->totalWorldRuns, 2);
  EXPECT_EQ(entry->chunksPassed, 0);
}

TEST_F(EndlessHighScoresTest, AWorldBeyondTheListReadsAsZerosAndStoresNothing) {
  engine::LogCapture log;
  for (const std::int32_t world : {-1, 1, 7}) {
    SCOPED_TRACE(world);
    EXPECT_EQ(scores.GetWorldHighsScores(world).highScore, 0);
    EXPECT_EQ(scores.WorldHighScore(world), 0);
  }
  EXPECT_TRUE(scores.Data().highestScores.empty());
  EXPECT_FALSE(scores.HaveAnyHighscore());
}

TEST_F(EndlessHighScoresTest, ABadCurrentWorldIndexNeverGrowsTheList) {
  engine::LogCapture log;
  // The world manager answers world 0 for a saved index outside the worlds;
  // the handler refuses one that would still reach outside them.
  rig.worldData.Data().lastSelectedWorld = 1000000;
  EXPECT_EQ(rig.worldManager->CurrentWorldIndex(), 0);
  rig.worldManager->SetCurrentWorldOverride(std::nullopt);
  StatisticsTrackerState run;
  run.AddScore(5);
  scores.ProcessRunStats(run);
  EXPECT_EQ(scores.Data().highestScores.size(), 1u);
}

TEST_F(EndlessHighScoresTest, TheDailyTotalsStartAgainOnAnotherDay) {
  HighScores entry;
  EndlessModeSaveDataHandler::ValidateDailyScores(entry);
  ASSERT_NE(entry.dailyScores, nullptr);
  entry.dailyScores->runs = 4;
  EndlessModeSaveDataHandler::ValidateDailyScores(entry);
  EXPECT_EQ(entry.dailyScores->runs, 4);
  entry.dailyScores->currentScoreDate = entry.dailyScores->currentScoreDate.AddDays(-1);
  EndlessModeSaveDataHandler::ValidateDailyScores(entry);
  EXPECT_EQ(entry.dailyScores->runs, 0);
}

}  // namespace
}  // namespace flipride
