/*
 * Holds what the challenge system saves: one progress object per challenge, the run totals behind
 * the player's averages, and the counters and times around them. ChallengesSaveState ties these
 * together, with shared pointers to the progress objects in its dictionary and the totals held by
 * value. Each class passes its fields to a visitor through Fields, as pairs of a name and a
 * reference.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/save/MarmoSaveData.h"
#include "core/save/SerializableDictionary.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpanSerializable.h"
#include "progression/challenges/ChallengeTypes.h"

namespace flipride {

class StatisticsTrackerState;

// The saved part of one challenge. One object per challenge, shared by
// reference between the challenge and the saved dictionary, so progress made
// after it is stored is written with the next save.
class BaseChallengeSaveState {
 public:
  static constexpr const char* XmlName = "BaseChallengeSaveState";

  // A new object starts as Uninitialized while Reset leaves Inactive, so the two can be told
  // apart.
  ChallengeState currentChallengeState = ChallengeState::Uninitialized;
  // Slot ids are marked non-negative, so -1 matches no slot.
  std::int32_t assignedSlot = -1;
  std::int32_t start = 0;
  std::int32_t current = 0;
  std::int32_t goal = 0;
  ZK::DateTime startTime = ZK::DateTime::MinValue;
  std::int32_t runsSinceStart = 0;
  bool hasSentSkipOfferedEvent = false;
  ZK::DateTime completeTime = ZK::DateTime::MinValue;
  // Absent reads as no lockout.
  std::optional<ZK::TimeSpanSerializable> lockoutTime;
  // -1: any world.
  std::int32_t worldIndex = -1;

  // The visitor gets the quoted names, not the C++ ones. Renaming a member changes nothing for it,
  // but changing a string does.
  template <class V>
  void Fields(V& v) {
    v("currentChallengeState", currentChallengeState);
    v("assignedSlot", assignedSlot);
    v("start", start);
    v("current", current);
    v("goal", goal);
    v("startTime", startTime);
    v("runsSinceStart", runsSinceStart);
    v("hasSentSkipOfferedEvent", hasSentSkipOfferedEvent);
    v("completeTime", completeTime);
    v("lockoutTime", lockoutTime);
    v("worldIndex", worldIndex);
  }

  // Clears the object in place, so every holder of the shared pointer sees the cleared values.
  void Reset();
};

// Totals of the endless runs since the last daily reset; the averages are
// whole numbers (rounded down), 0 before the first run.
class PlayerAverageActions {
 public:
  static constexpr const char* XmlName = "PlayerAverageActions";

  // Totals are kept instead of averages so that rounding does not build up. Runs of 3 and 4 flips
  // total 7 and average 3; a third run of 5 makes 12 and an average of 4, where working on from
  // the rounded 3 would give 3.
  std::int32_t scoreTotal = 0;
  std::int32_t softCurrencyTotal = 0;
  std::int32_t flipsTotal = 0;
  std::int32_t singleFlipsTotal = 0;
  std::int32_t doubleFlipsTotal = 0;
  std::int32_t tripleFlipsTotal = 0;
  std::int32_t quadrupleFlipsTotal = 0;
  std::int32_t quintupleFlipsTotal = 0;
  std::int32_t perfectLandingsTotal = 0;
  // The one divisor for all the averages. It has to grow together with the totals, as it does in
  // UpdateData.
  std::int32_t runs = 0;

  template <class V>
  void Fields(V& v) {
    v("scoreTotal", scoreTotal);
    v("softCurrencyTotal", softCurrencyTotal);
    v("flipsTotal", flipsTotal);
    v("singleFlipsTotal", singleFlipsTotal);
    v("doubleFlipsTotal", doubleFlipsTotal);
    v("tripleFlipsTotal", tripleFlipsTotal);
    v("quadrupleFlipsTotal", quadrupleFlipsTotal);
    v("quintupleFlipsTotal", quintupleFlipsTotal);
    v("perfectLandingsTotal", perfectLandingsTotal);
    v("runs", runs);
  }

  // A run without a given action still counts in its average: 4 triple flips in one run and none
  // in the next give 2.
  float Score() const { return Average(scoreTotal); }
  float SoftCurrency() const { return Average(softCurrencyTotal); }
  float Flips() const { return Average(flipsTotal); }
  float SingleFlips() const { return Average(singleFlipsTotal); }
  float DoubleFlips() const { return Average(doubleFlipsTotal); }
  float TripleFlips() const { return Average(tripleFlipsTotal); }
  float QuadrupleFlips() const { return Average(quadrupleFlipsTotal); }
  float QuintupleFlips() const { return Average(quintupleFlipsTotal); }
  float PerfectLandings() const { return Average(perfectLandingsTotal); }

  void UpdateData(const StatisticsTrackerState& statistics);

  // Lets SetPlayerPerformance skip equal values without marking the save dirty.
  bool operator==(const PlayerAverageActions&) const = default;

 private:
  float Average(std::int32_t total) const;
};

using ChallengeStates = ZK::Serialization::SerializableDictionary<std::string, std::shared_ptr<BaseChallengeSaveState>>;

// The challenge system's saved state, under "Challenges".
class ChallengesSaveState : public ZK::SaveSystem::MarmoSaveData {
 public:
  static constexpr const char* XmlName = "ChallengesSaveState";

  std::int32_t challengesStarted = 0;
  std::int32_t totalChallengesClaimed = 0;
  // Keyed by the challenge's save name. Inactive challenges are removed, so a missing key reads as
  // a fresh state.
  ChallengeStates states;
  ZK::DateTime lastTimedDifficultyReset = ZK::DateTime::MinValue;
  PlayerAverageActions playerPerformance;
  // Zeroed together with playerPerformance by ResetDailyPlayerStatistics, whereas
  // challengesCompletedToday is zeroed by RefreshChallengeCooldownTimer.
  std::int32_t challengesStartedToday = 0;
  std::int32_t maxSlotUnlocked = 0;
  ZK::DateTime lastAdChallengeResetTime = ZK::DateTime::MinValue;
  std::int32_t challengesCompletedToday = 0;
  // The local midnight from which the completed count is due for its reset; MinValue makes it due
  // at once.
  ZK::DateTime challengesCompletedRefreshTime = ZK::DateTime::MinValue;

  template <class V>
  void Fields(V& v) {
    MarmoSaveData::Fields(v);
    v("challengesStarted", challengesStarted);
    v("totalChallengesClaimed", totalChallengesClaimed);
    v("states", states);
    v("lastTimedDifficultyReset", lastTimedDifficultyReset);
    v("playerPerformance", playerPerformance);
    v("challengesStartedToday", challengesStartedToday);
    v("maxSlotUnlocked", maxSlotUnlocked);
    v("lastAdChallengeResetTime", lastAdChallengeResetTime);
    v("challengesCompletedToday", challengesCompletedToday);
    v("challengesCompletedRefreshTime", challengesCompletedRefreshTime);
  }
};

}  // namespace flipride
