#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/save/AssetSaveHandler.h"
#include "engine/object/Ref.h"
#include "gameplay/modes/EndlessModeSaveData.h"
#include "gameplay/worlds/WorldProgressSources.h"

namespace flipride {

class RunState;
class StatisticsTrackerState;

// The endless high scores of every world, today's totals and the bonus
// letter counters. World entries are appended when the current world is
// first read and never removed; a world index that is negative or beyond
// the configured worlds is refused with an error line, so a bad saved index
// never grows the list or reads outside it.
class EndlessModeSaveDataHandler : public ZK::SaveSystem::AssetSaveHandler<EndlessModeSaveData>,
                                   public IWorldHighScores,
                                   public IWorldChunkProgress {
 public:
  static constexpr const char* KEY = "EndlessHighScores";
  static constexpr std::int32_t VERSION = 1;
  static constexpr const char* CATEGORY = "EndlessHighScores";

  engine::Ref<flipride::RunState> runState;

  template <class V>
  void Fields(V& v) {
    AssetSaveHandler<EndlessModeSaveData>::Fields(v);
    v("runState", runState);
  }

  std::string SaveDataKey() const override { return KEY; }
  std::int32_t SaveDataVersion() const override { return VERSION; }

  // A fresh state when none is loaded yet.
  EndlessModeSaveData& Data();

  // The current world's entry, appended (zeroed) when missing; null for a
  // world index outside the worlds.
  HighScores* CurrentWorldHighScores();
  // A zeroed copy, not stored, for a world without an entry.
  HighScores GetWorldHighsScores(std::int32_t worldID);
  bool HaveAnyHighscore();
  std::int32_t ChunksPassedInWorld() const override;
  std::int32_t WorldHighScore(std::int32_t worldID) const override;

  // `now` is the device's local time (the daily totals follow the local
  // calendar day, not trusted time); without it, the device clock's.
  void ProcessRunStats(const StatisticsTrackerState& runStats, const ZK::DateTime& now);
  void ProcessRunStats(const StatisticsTrackerState& runStats);
  // New totals when they belong to another local day than `now`.
  static void ValidateDailyScores(HighScores& highScores, const ZK::DateTime& now);
  static void ValidateDailyScores(HighScores& highScores);

  bool StateInitialized() const { return State() != nullptr; }
  std::int32_t ChunksCompleteCurrentForBonusLetter();
  std::int32_t ChunksCompleteTargetForBonusLetter();
  void ResetChunksForBonusLetter();
  void SetChunksCompleteTargetForBonusLetter(std::int32_t target);
  void CompleteChunkForBonusLetter();

 protected:
  // Runs saved before the run count existed count as one when they scored.
  std::unique_ptr<EndlessModeSaveData> HandleUpgrade(const ZK::SaveSystem::SaveDataWrapper& loaded) override;

 private:
  // The entry index of `world`, or -1 (with an error line) when it is not a
  // world.
  std::int32_t CheckedWorld(std::int32_t world) const;
  const HighScores* StoredEntry(std::int32_t world) const;
};

}  // namespace flipride
