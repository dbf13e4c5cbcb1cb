/*
 * Defines the saved records of endless runs as nested plain structs: the save data lists one
 * HighScores per world, and each of those may point to a DailyScores. Every struct describes
 * itself through a Fields template that hands its members, with their names and flags, to a
 * visitor. A new member has to be added there too, or visitors will not see it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/save/MarmoSaveData.h"
#include "core/time/DateTime.h"
#include "engine/asset/Fields.h"

namespace flipride {

// Today's endless runs in one world, on the device's local clock.
struct DailyScores {
  static constexpr const char* XmlName = "dailyScores";

  // The moment these totals were started. The handler compares only its year, month and day to
  // decide whether they still apply.
  ZK::DateTime currentScoreDate;
  std::int32_t runs = 0;
  // 64 bits wide, because it sums 32-bit scores over a whole day.
  std::int64_t totalScore = 0;
  std::int32_t totalChunksPassed = 0;
  double totalDistance = 0.0;
  double totalDistanceOnRoad = 0.0;

  template <class V>
  void Fields(V& v) {
    constexpr auto A = engine::FieldFlags::XmlAttribute;
    v("currentScoreDate", currentScoreDate, A);
    v("runs", runs, A);
    v("totalScore", totalScore, A);
    v("totalChunksPassed", totalChunksPassed, A);
    v("totalDistance", totalDistance, A);
    v("totalDistanceOnRoad", totalDistanceOnRoad, A);
  }

  // Gives 0 before the first run instead of dividing by zero; a total of 900 over 4 runs gives
  // 225.
  float AverageScore() const { return runs == 0 ? 0.0f : static_cast<float>(totalScore) / static_cast<float>(runs); }
  float AverageDistance() const {
    // Divides in double and narrows last, so a large total keeps its precision until the end.
    return runs == 0 ? 0.0f : static_cast<float>(totalDistance / static_cast<double>(runs));
  }
};

// The best values of one world's endless runs.
struct HighScores {
  static constexpr const char* XmlName = "HighScores";

  std::int32_t softCurrency = 0;
  std::int32_t hardCurrency = 0;
  std::int32_t bonusLetterCurrency = 0;
  std::int32_t jumps = 0;
  std::int32_t flips = 0;
  float airtime = 0.0f;
  std::int32_t highScore = 0;
  std::int32_t highScoreBeforeRevive = 0;
  // Overwritten by each recorded run, even by a lower score.
  std::int32_t lastScore = 0;
  float distanceTraveled = 0.0f;
  float distanceTraveledOnRoad = 0.0f;
  // Null until the handler first validates it. Copies of a HighScores share this object, so a
  // change to the totals through one copy shows in the others.
  std::shared_ptr<flipride::DailyScores> dailyScores;
  // Grows by one with each recorded run and, like chunksPassed, is a running sum rather than a
  // best value.
  std::int32_t totalWorldRuns = 0;
  std::int32_t chunksPassed = 0;
  // The last recorded run raised highScore.
  bool IsNewHighScore = false;

  template <class V>
  void Fields(V& v) {
    constexpr auto A = engine::FieldFlags::XmlAttribute;
    v("softCurrency", softCurrency, A);
    v("hardCurrency", hardCurrency, A);
    v("bonusLetterCurrency", bonusLetterCurrency, A);
    v("jumps", jumps, A);
    v("flips", flips, A);
    v("airtime", airtime, A);
    v("highScore", highScore, A);
    v("highScoreBeforeRevive", highScoreBeforeRevive, A);
    v("lastScore", lastScore, A);
    v("distanceTraveled", distanceTraveled, A);
    v("distanceTraveledOnRoad", distanceTraveledOnRoad, A);
    v("dailyScores", dailyScores);
    v("totalWorldRuns", totalWorldRuns);
    v("chunksPassed", chunksPassed);
    // Describes the latest run only, so it is visited with the flag that keeps it out of the save.
    v("IsNewHighScore", IsNewHighScore, engine::FieldFlags::NoSave);
  }
};

// Saved under "EndlessHighScores": one entry per world, by world index, and
// the counters that time the next bonus letter.
class EndlessModeSaveData : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "EndlessModeSaveData";

  // The position in the list is the world index, so entries must not be reordered or erased.
  std::vector<HighScores> highestScores;
  std::int32_t chunksCompleteCurrentForBonusLetter = 0;
  // -1 once the set is complete; 0 or less while not yet set.
  std::int32_t chunksCompleteTargetForBonusLetter = 0;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("highestScores", highestScores);
    v("chunksCompleteCurrentForBonusLetter", chunksCompleteCurrentForBonusLetter);
    v("chunksCompleteTargetForBonusLetter", chunksCompleteTargetForBonusLetter);
  }
};

}  // namespace flipride
