/*
 * Takes a score showdown event from its creation to its end: target score, generated racers, the
 * player's place, rewards by place, racers that overtake during an absence, and the scores kept
 * afterwards. The fixture owns the endless high scores the event reads, and its helpers write
 * straight into the saved state of the event and its manager. Random draws are scripted only where
 * a single draw decides the result; elsewhere the checks are bounds that must hold for any draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "engine/math/Random.h"
#include "gameplay/RunTestSupport.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "progression/events/GameEventTestSupport.h"
#include "progression/events/score/ScoreGameEventMode.h"

namespace eventtest {
namespace {

using flipride::RacerData;
using flipride::ScoreGameEvent;

class ScoreGameEventTest : public GameEventTest {
 protected:
  // The event, its source of high scores and the clock are set before StartCore, so whatever runs
  // during the start already sees them.
  void SetUp() override {
    GameEventTest::SetUp();
    highScores.CreateNewSaveData();
    event = &AddEvent<ScoreGameEvent>("Showdown_A");
    event->endlessHighScores = &highScores;
    clock.now = Local(2023, 1, 4, 9);
    StartCore();
  }

  void SetHighScore(std::int32_t score) {
    highScores.State()->highestScores.resize(1);
    highScores.State()->highestScores[0].highScore = score;
  }
  // Replaces the past scores under key 0, the key the end-of-event test reads back with Find(0).
  void SetHistory(std::vector<std::int32_t> scores) {
    manager->State()->scoreGameEventLastScores[0].scores = std::move(scores);
  }
  // The list is stored as given, so callers pass descending scores, the order CreateSaveData
  // leaves.
  void SetOpponents(const std::vector<std::int32_t>& scores) {
    event->State()->opponents.clear();
    for (std::int32_t score : scores)
      event->State()->opponents.push_back(RacerData{"R" + std::to_string(score), {}, 0, score});
  }

  flipride::EndlessModeSaveDataHandler highScores;
  ScoreGameEvent* event = nullptr;
};

TEST_F(ScoreGameEventTest, AFirstShowdownSizesNineteenRacersFromTheWorldsHighScore) {
  SetHighScore(500);
  EXPECT_EQ(event->TargetScore(), 400);
  event->CreateSaveData(Local(2023, 1, 5));
  const std::vector<RacerData>& racers = event->GetOpponents();
  ASSERT_EQ(racers.size(), 19u);
  std::map<std::int32_t, int> perScore;
  std::vector<std::string> names;
  for (const RacerData& racer : racers) {
    SCOPED_TRACE(racer.name);
    EXPECT_GE(racer.score, 280);
    EXPECT_LT(racer.score, 320);
    EXPECT_TRUE(std::regex_match(racer.name, std::regex("TROVIK[0-9]{4}")));
    EXPECT_GE(racer.vehicleRarity, 0);
    EXPECT_LE(racer.vehicleRarity, 3);
    ++perScore[racer.score];
    names.push_back(racer.name);
  }
  for (const auto& [score, count] : perScore) EXPECT_LE(count, 2) << score;
  // adjacent_find compares neighbours only, so equal names must first be sorted next to each
  // other.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "every racer number once";
  EXPECT_TRUE(std::is_sorted(racers.begin(), racers.end(),
                             [](const RacerData& a, const RacerData& b) { return a.score > b.score; }));
  EXPECT_EQ(event->HighScore(), 0);
  EXPECT_EQ(event->LastPlayerPlace(), -1);
}

// The high score's own part counts as one more entry: (800 + 300 + 500) / 3 gives 533. With an
// empty history that part stands alone.
TEST_F(ScoreGameEventTest, TheHistoryOfTheWorldAveragesIntoTheTarget) {
  SetHighScore(1000);
  SetHistory({300, 500});
  EXPECT_EQ(event->TargetScore(), 533);
  SetHistory({});
  EXPECT_EQ(event->TargetScore(), 800);
}

// With the defaults, T = 80 gives scores 56 to 63: eight values for nineteen
// racers at two per value. The range is widened so the draw ends.
TEST_F(ScoreGameEventTest, ASmallTargetWidensTheScoreRangeSoTheDrawEnds) {
  SetHighScore(100);
  ASSERT_EQ(event->TargetScore(), 80);
  economytest::DevLogLines log;
  // Ten values at two racers each make 20 places for nineteen racers; nine values would make only
  // 18.
  EXPECT_EQ(event->ScoreRange(80), (std::pair<std::int32_t, std::int32_t>{56, 66}));
  event->CreateSaveData(Local(2023, 1, 5));
  std::map<std::int32_t, int> perScore;
  for (const RacerData& racer : event->GetOpponents()) ++perScore[racer.score];
  EXPECT_EQ(event->GetOpponents().size(), 19u);
  for (const auto& [score, count] : perScore) {
    EXPECT_GE(score, 56);
    EXPECT_LT(score, 66);
    EXPECT_LE(count, 2);
  }
  EXPECT_FALSE(log.Messages("ScoreGameEvent").empty());
  EXPECT_EQ(event->ScoreRange(400), (std::pair<std::int32_t, std::int32_t>{280, 320})) << "wide enough: unchanged";
  EXPECT_EQ(event->ScoreRange(0), (std::pair<std::int32_t, std::int32_t>{15, 60})) << "the minimum bounds";
}

// The place is one plus the number of racers whose score is at least the player's: 700 counts 900,
// 700 and 700 and gives 4, while 701 counts only 900 and gives 2.
TEST_F(ScoreGameEventTest, APlayerTiedWithARacerIsPlacedBehindIt) {
  event->CreateSaveData(Local(2023, 1, 5));
  SetOpponents({900, 700, 700, 400});
  const struct {
    std::int32_t highScore;
    std::int32_t place;
  } cases[] = {{700, 4}, {701, 2}, {1000, 1}, {0, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.highScore);
    event->State()->highScore = c.highScore;
    EXPECT_EQ(event->GetPlace(), c.place);
    const std::vector<RacerData> all = event->GetRacers();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[static_cast<std::size_t>(c.place - 1)].name, "UI/Events/ScoreShowdown/Leaderboard/You");
  }
}

// The argument is a zero-based index, while the entries count places from 1. Index 9 is place 10,
// beyond the last entry, and still gets the 25 of place 4.
TEST_F(ScoreGameEventTest, APlacePaysTheLastEntryAtOrBeforeIt) {
  for (int place = 1; place <= 4; ++place) {
    flipride::ScoreShowdownReward entry;
    entry.place = place;
    entry.rewards.emplace_back();
    entry.rewards.back().SetID("Currency_Soft");
    entry.rewards.back().amount = 100 / place;
    event->rewards.push_back(entry);
  }
  const struct {
    std::int32_t placeIndex;
    std::int32_t amount;
  } cases[] = {{0, 100}, {1, 50}, {3, 25}, {9, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placeIndex);
    EXPECT_EQ(event->GetRewardsForPlace(c.placeIndex).at(0).amount, c.amount);
  }
  // Entries for places 2 to 4 remain, so place 1 has none at or before it.
  event->rewards.erase(event->rewards.begin());
  EXPECT_EQ(event->GetRewardsForPlace(0).at(0).amount, 25) << "before the first entry: the last one";
}

TEST_F(ScoreGameEventTest, ARacerBelowThePlayerMayOvertakeWhileThePlayerIsAway) {
  event->CreateSaveData(Local(2023, 1, 5));
  SetOpponents({900, 500, 300});
  engine::ScriptedRandomSource script;
  // Declared after the script, so it is destroyed before the script it refers to.
  engine::ScopedRandomSource scoped(script);

  event->State()->highScore = 0;
  // A draw of 0 would pass the chance, so only the lack of a lower racer keeps the list unchanged.
  script.PushFloat(0.0f);
  event->OnPlayerWasOffline(TimeSpan::FromHours(2));
  EXPECT_FALSE(event->HasBeenOvertaken()) << "with a best score of 0 no racer is below";

  event->State()->highScore = 600;
  event->OnPlayerWasOffline(TimeSpan::FromMinutes(29));
  EXPECT_EQ(script.remaining(), 0u) << "too short an absence draws nothing";
  script.PushFloat(0.3f);
  event->OnPlayerWasOffline(TimeSpan::FromHours(2));
  EXPECT_FALSE(event->HasBeenOvertaken()) << "0.3 is above the chance of 0.25";

  // The second of the two racers below (300) passes 600 by 5 %.
  script.PushFloat(0.2f).PushInt(1).PushFloat(0.05f);
  // 0.2 is under the chance, index 1 of {500, 300} is 300, and 600 * 1.05 makes 630. The list is
  // sorted again, and the player's 600 falls from place 2 to 3.
  event->OnPlayerWasOffline(TimeSpan::FromHours(2));
  EXPECT_TRUE(event->HasBeenOvertaken());
  std::vector<std::int32_t> scores;
  for (const RacerData& racer : event->GetOpponents()) scores.push_back(racer.score);
  EXPECT_EQ(scores, (std::vector<std::int32_t>{900, 630, 500}));
  EXPECT_EQ(event->GetPlace(), 3);

  // After the end date the chance is 0.1.
  clock.now = Local(2023, 1, 6);
  event->State()->highScore = 700;
  // 0.15 would pass the earlier chance of 0.25, and both 630 and 500 lie below 700, so only the
  // lower chance can stop the overtaking.
  script.PushFloat(0.15f);
  event->OnPlayerWasOffline(TimeSpan::FromHours(2));
  EXPECT_EQ(event->GetOpponents()[2].score, 500);
}

TEST_F(ScoreGameEventTest, RunsCountAndRaiseTheBestScoreAndTheEndKeepsThreeScoresPerWorld) {
  manager->TryAddActiveEvent({event, Local(2023, 1, 4), Local(2023, 1, 5)});
  runtest::RunRig rig;
  flipride::ScoreGameEventMode mode(*event);
  EXPECT_EQ(mode.GetRunMode(), flipride::RunMode::ScoreShowdownEndless);
  EXPECT_EQ(mode.UniqueName(), "ScoreShowdown");
  EXPECT_FALSE(mode.SpawnsSoftCurrency());
  EXPECT_FALSE(mode.AreFtueChunksAllowed());
  EXPECT_EQ(mode.GetRewards(rig.state), nullptr);
  mode.Begin(rig.state);
  EXPECT_EQ(event->State()->runs, 1);
  EXPECT_TRUE(event->HasPlayedEvent());

  SetHistory({100, 200, 300});
  event->State()->highScore = 450;
  // Ending the event appends the best score of 450 and drops the oldest entry, 100. The best score
  // therefore has to be set before this call.
  manager->RemoveActiveEvent(*event);
  EXPECT_EQ(manager->State()->scoreGameEventLastScores.Find(0)->scores, (std::vector<std::int32_t>{200, 300, 450}));
}

}  // namespace
}  // namespace eventtest
