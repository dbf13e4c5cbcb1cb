/*
 * Checks how EndlessModeSaveDataHandler folds a finished run into the save: a list with one entry
 * per world, holding the bests, the run counts and the totals of the current day. A test fills a
 * StatisticsTrackerState, picks the world if it matters, and passes the run to ProcessRunStats,
 * which grows the list as far as that world and updates its entry. The later tests cover which
 * clock decides the day, the upgrade of old saves and the layout of the saved XML.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SerializationUtility.h"
#include "core/save/XmlUtility.h"
#include "core/time/DeviceClock.h"
#include "engine/platform/Log.h"
#include "gameplay/modes/EndlessTestSupport.h"
#include "gameplay/run/StatisticsTrackerState.h"

namespace flipride {
namespace {

class EndlessHighScoresTest : public ::testing::Test {
 protected:
  EndlessHighScoresTest() { rig.worldData.Data().highestUnlockedWorld = 2; }

  endlesstest::EndlessRig rig;
  // Refers into rig, so it has to be declared after it.
  EndlessModeSaveDataHandler& scores = rig.scores;
};

// The list is indexed by world, so recording in world 2 needs entries 0 to 2. The added entries
// before it stay blank and count no run.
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

// An equal score is not a new best, and the flag is written afresh on each run, so the first run's
// true does not linger. The first run's single chunk is the unfinished one and the second run sets
// none, so the count stays at 0 and does not go negative.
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

// The list is empty here, so all three indexes lie outside it. Reading must not append entries, or
// merely looking at a world would change the save.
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
  // The run landed in world 0, hence one entry. Growing the list to the saved index would have
  // made 1,000,001.
  EXPECT_EQ(scores.Data().highestScores.size(), 1u);
}

// Validation works on the entry in place: it creates missing daily totals, leaves those of the
// same day alone and clears those dated on another day.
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

// A run of these values: score, score before a revive, gems, hard currency,
// letters, jumps (one flip and airtime 2 each), distance and distance on
// road.
struct RunValues {
  std::int32_t score, beforeRevive, soft, hard, letters, jumps;
  float distance, onRoad;
};

// The order matters: the points scored before AddRevive are what count as the score before a
// revive. For {100, 60, ...} the run gets 60, the revive, then the remaining 40.
void Fill(StatisticsTrackerState& run, const RunValues& v) {
  run.AddScore(v.beforeRevive);
  run.AddRevive(nullptr);
  run.AddScore(v.score - v.beforeRevive);
  run.AddSoftCurrency(v.soft);
  run.AddHardCurrency(v.hard);
  run.AddBonusLetterCurrency(v.letters);
  Flips one;
  one.forwardFlips = 1;
  for (std::int32_t i = 0; i < v.jumps; ++i) run.OnJumpCompleted(JumpData(one, false, 2.0f, nullptr, nullptr));
  run.SetDistance(v.distance);
  run.AddDistanceOnRoad(v.onRoad);
}

// Neither run is better in everything, so the kept values mix both: score 100 from the first,
// score before a revive 70 from the second. Airtime is 4 jumps * 2 = 8. The second run sets
// several bests, yet IsNewHighScore is false, because it follows the score alone. Daily values are
// sums instead: 100 + 80 = 180, an average of 90 over two runs.
TEST_F(EndlessHighScoresTest, EveryBestIsKeptOnItsOwnAndTheLastScoreAlwaysWritten) {
  StatisticsTrackerState first, second;
  Fill(first, {100, 60, 5, 2, 1, 4, 300.0f, 250.0f});
  Fill(second, {80, 70, 9, 1, 3, 2, 350.0f, 200.0f});
  scores.ProcessRunStats(first);
  scores.ProcessRunStats(second);
  const HighScores& h = *scores.CurrentWorldHighScores();
  EXPECT_EQ(h.lastScore, 80);
  EXPECT_FALSE(h.IsNewHighScore);
  const std::vector<std::pair<std::string, double>> kept{{"highScore", h.highScore},
                                                         {"highScoreBeforeRevive", h.highScoreBeforeRevive},
                                                         {"softCurrency", h.softCurrency},
                                                         {"hardCurrency", h.hardCurrency},
                                                         {"bonusLetterCurrency", h.bonusLetterCurrency},
                                                         {"jumps", h.jumps},
                                                         {"flips", h.flips},
                                                         {"airtime", h.airtime},
                                                         {"distanceTraveled", h.distanceTraveled},
                                                         {"distanceTraveledOnRoad", h.distanceTraveledOnRoad}};
  const std::vector<double> expected{100, 70, 9, 2, 3, 4, 4, 8.0, 350.0, 250.0};
  for (std::size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(kept[i].first);
    EXPECT_DOUBLE_EQ(kept[i].second, expected[i]);
  }
  EXPECT_EQ(h.dailyScores->runs, 2);
  EXPECT_EQ(h.dailyScores->totalScore, 180);
  EXPECT_DOUBLE_EQ(h.dailyScores->totalDistance, 650.0);
  EXPECT_DOUBLE_EQ(h.dailyScores->totalDistanceOnRoad, 450.0);
  EXPECT_FLOAT_EQ(h.dailyScores->AverageScore(), 90.0f);
}

// Two runs before midnight share a day; the third, three minutes after the first, starts new
// totals with only its own 10 points. The world's run count is not daily and goes on to 3.
TEST_F(EndlessHighScoresTest, TheDailyTotalsTurnOverAtLocalMidnight) {
  StatisticsTrackerState run;
  run.AddScore(10);
  scores.ProcessRunStats(run, ZK::DateTime(2026, 3, 14, 23, 58, 0, ZK::DateTimeKind::Local));
  scores.ProcessRunStats(run, ZK::DateTime(2026, 3, 14, 23, 59, 0, ZK::DateTimeKind::Local));
  const HighScores& h = *scores.CurrentWorldHighScores();
  EXPECT_EQ(h.dailyScores->runs, 2);
  scores.ProcessRunStats(run, ZK::DateTime(2026, 3, 15, 0, 1, 0, ZK::DateTimeKind::Local));
  EXPECT_EQ(h.dailyScores->runs, 1);
  EXPECT_EQ(h.dailyScores->totalScore, 10);
  EXPECT_EQ(h.dailyScores->currentScoreDate.Day(), 15);
  EXPECT_EQ(h.totalWorldRuns, 3);
}

// The daily totals follow the device clock that every daily feature reads
// (the one the game's --clock sets), not the system's.
TEST_F(EndlessHighScoresTest, TheDailyTotalsFollowTheDeviceClock) {
  const ZK::DateTime deviceNow(2031, 6, 1, 12, 0, 0, ZK::DateTimeKind::Utc);
  ZK::DeviceClock::Override([deviceNow] { return deviceNow; });
  // Puts the clock back however the test ends, so that later tests do not run in 2031.
  struct Restore {
    ~Restore() { ZK::DeviceClock::Override(nullptr); }
  } restore;
  // Taken from the converted time and not written as June 1, because noon UTC can already be the
  // next day in some time zones.
  const ZK::DateTime localDay = deviceNow.ToLocalTime().Date();
  StatisticsTrackerState run;
  run.AddScore(10);
  scores.ProcessRunStats(run);
  const HighScores& h = *scores.CurrentWorldHighScores();
  // Compared by date, since the stored value also keeps the time of day.
  EXPECT_EQ(h.dailyScores->currentScoreDate.Date(), localDay);

  HighScores yesterday;
  yesterday.dailyScores = std::make_shared<DailyScores>();
  yesterday.dailyScores->currentScoreDate = localDay.AddDays(-1);
  yesterday.dailyScores->runs = 3;
  EndlessModeSaveDataHandler::ValidateDailyScores(yesterday);
  EXPECT_EQ(yesterday.dailyScores->runs, 0);
  EXPECT_EQ(yesterday.dailyScores->currentScoreDate.Date(), localDay);
}

// The stored count of 9 is dropped for a version 0 save and rebuilt from the score: 350 gives 1
// run, no score gives 0. The same text loaded as version 1 keeps its 9, so the version number
// alone triggers the change.
TEST_F(EndlessHighScoresTest, AVersionZeroSaveCountsOneRunForEveryWorldWithAScore) {
  EndlessModeSaveData old;
  old.highestScores.resize(2);
  old.highestScores[0].highScore = 350;
  old.highestScores[0].totalWorldRuns = 9;
  old.highestScores[1].totalWorldRuns = 9;
  const std::string text = ZK::Serialization::SerializationUtility::SerializeToBase64(old, false, nullptr);
  scores.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(text, 0));
  ASSERT_EQ(scores.Data().highestScores.size(), 2u);
  EXPECT_EQ(scores.Data().highestScores[0].totalWorldRuns, 1);
  EXPECT_EQ(scores.Data().highestScores[1].totalWorldRuns, 0);
  // Written again in the new form at the next save.
  EXPECT_TRUE(scores.IsDirtySaveData());
  scores.LoadSaveDataWrapper(ZK::SaveSystem::SaveDataWrapper(text, 1));
  EXPECT_EQ(scores.Data().highestScores[0].totalWorldRuns, 9);
}

// The run has no revive, so its whole score of 42 also stands as the score before a revive. Four
// chunks are saved as 3, leaving out the one the run ended in.
TEST_F(EndlessHighScoresTest, TheSavedTextHoldsElevenAttributesThenTheDailyScoresRunsAndChunks) {
  StatisticsTrackerState run;
  run.AddScore(42);
  run.SetChunksPassed(4);
  scores.ProcessRunStats(run, ZK::DateTime(2026, 3, 14, 12, 0, 0, ZK::DateTimeKind::Local));
  scores.SetChunksCompleteTargetForBonusLetter(6);
  const std::string xml = ZK::Serialization::XmlUtility::ObjectToXml(scores.Data(), false, true);
  // Each search starts just past the start of the last match, which checks the order of the pieces
  // while allowing other text between them. The date piece stops at the seconds, so a zone suffix
  // after it is not checked.
  std::size_t at = 0;
  for (const char* piece :
       {"<EndlessModeSaveData", "<highestScores>",
        "<HighScores softCurrency=\"0\" hardCurrency=\"0\" "
        "bonusLetterCurrency=\"0\" jumps=\"0\" flips=\"0\" airtime=\"0\" highScore=\"42\" "
        "highScoreBeforeRevive=\"42\" lastScore=\"42\" distanceTraveled=\"0\" distanceTraveledOnRoad=\"0\">",
        "<dailyScores currentScoreDate=\"2026-03-14T12:00:00",
        "runs=\"1\" totalScore=\"42\" "
        "totalChunksPassed=\"3\" totalDistance=\"0\" totalDistanceOnRoad=\"0\" />",
        "<totalWorldRuns>1</totalWorldRuns>", "<chunksPassed>3</chunksPassed>", "</HighScores>", "</highestScores>",
        "<chunksCompleteCurrentForBonusLetter>0</chunksCompleteCurrentForBonusLetter>",
        "<chunksCompleteTargetForBonusLetter>6</chunksCompleteTargetForBonusLetter>"}) {
    SCOPED_TRACE(piece);
    const std::size_t found = xml.find(piece, at);
    // Has to stop the test: npos + 1 wraps to 0, and the next search would start from the top
    // again.
    ASSERT_NE(found, std::string::npos) << xml;
    at = found + 1;
  }
  // The flag describes only the latest run and is left out of the save.
  EXPECT_EQ(xml.find("IsNewHighScore"), std::string::npos);
}

}  // namespace
}  // namespace flipride
