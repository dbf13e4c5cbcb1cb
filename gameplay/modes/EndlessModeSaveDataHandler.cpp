/*
 * Records finished runs in the current world's best values, lifetime sums and daily totals, and
 * keeps the chunk counters for bonus letters. Access through Data() creates the save state on
 * demand, while lookups through StoredEntry neither create nor grow anything. ProcessRunStats
 * finds the world's entry, raises its best values, makes sure the daily totals belong to today and
 * then adds the run to them. Methods that change the saved values mark the state dirty themselves.
 */
#include "gameplay/modes/EndlessModeSaveDataHandler.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "core/time/DeviceClock.h"
#include "gameplay/run/StatisticsTrackerState.h"
#include "gameplay/worlds/WorldManager.h"

namespace flipride {

namespace {

// The keep-the-best rule: true when `value` beat `best` and replaced it.
template <class T>
bool KeepBest(T& best, T value) {
  // A tie is no improvement: 500 against a best of 500 returns false. Written as a negated
  // comparison, it also turns away a NaN.
  if (!(value > best)) return false;
  best = value;
  return true;
}

bool SameLocalDay(const ZK::DateTime& a, const ZK::DateTime& b) {
  // Compares calendar days, not elapsed time, so 23:59 and 00:01 two minutes later are different
  // days.
  return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

}  // namespace

EndlessModeSaveData& EndlessModeSaveDataHandler::Data() {
  if (!State()) CreateNewSaveData();
  return *State();
}

std::int32_t EndlessModeSaveDataHandler::CheckedWorld(std::int32_t world) const {
  const WorldManager* worlds = WorldManager::Instance();
  // A count of 0 means the number of worlds is unknown. The upper bound is then not checked and
  // only negative indices are refused; with 3 worlds, 0 to 2 pass.
  const std::int32_t count = worlds ? worlds->WorldCount() : 0;
  if (world < 0 || (count > 0 && world >= count)) {
    ZK::DevLog::LogError(this, CATEGORY, "World index {0} is not a world (0 to {1}); no high scores for it", world,
                         count - 1);
    return -1;
  }
  return world;
}

const HighScores* EndlessModeSaveDataHandler::StoredEntry(std::int32_t world) const {
  const EndlessModeSaveData* data = State();
  // The sign is tested before the cast to an unsigned type. An index past the end is normal here:
  // that world has no entry yet.
  if (!data || world < 0 || static_cast<std::size_t>(world) >= data->highestScores.size()) return nullptr;
  return &data->highestScores[static_cast<std::size_t>(world)];
}

// The pointer leads into the vector, so do not keep it across a call that may grow the list or
// replace the state.
HighScores* EndlessModeSaveDataHandler::CurrentWorldHighScores() {
  const WorldManager* worlds = WorldManager::Instance();
  const std::int32_t world = CheckedWorld(worlds ? worlds->CurrentWorldIndex() : 0);
  if (world < 0) return nullptr;
  std::vector<HighScores>& list = Data().highestScores;
  // Fills any gap with zeroed entries so that position and world index stay equal: world 2 with an
  // empty list gives 3 entries.
  if (list.size() <= static_cast<std::size_t>(world)) list.resize(static_cast<std::size_t>(world) + 1);
  return &list[static_cast<std::size_t>(world)];
}

HighScores EndlessModeSaveDataHandler::GetWorldHighsScores(std::int32_t worldID) {
  const HighScores* entry = StoredEntry(worldID);
  // The copy is shallow for dailyScores, which still points to the stored totals.
  return entry ? *entry : HighScores{};
}

bool EndlessModeSaveDataHandler::HaveAnyHighscore() { return !Data().highestScores.empty(); }

std::int32_t EndlessModeSaveDataHandler::ChunksPassedInWorld() const {
  const WorldManager* worlds = WorldManager::Instance();
  // Falls back to world 0 without a world manager, as CurrentWorldHighScores does.
  const HighScores* entry = StoredEntry(worlds ? worlds->CurrentWorldIndex() : 0);
  return entry ? entry->chunksPassed : 0;
}

std::int32_t EndlessModeSaveDataHandler::WorldHighScore(std::int32_t worldID) const {
  const HighScores* entry = StoredEntry(worldID);
  return entry ? entry->highScore : 0;
}

void EndlessModeSaveDataHandler::ValidateDailyScores(HighScores& highScores) {
  ValidateDailyScores(highScores, ZK::DeviceClock::UtcNow().ToLocalTime());
}

void EndlessModeSaveDataHandler::ProcessRunStats(const StatisticsTrackerState& runStats) {
  // The clock is read once, so the day comparison and the new date stamp use the same moment.
  ProcessRunStats(runStats, ZK::DeviceClock::UtcNow().ToLocalTime());
}

void EndlessModeSaveDataHandler::ValidateDailyScores(HighScores& highScores, const ZK::DateTime& now) {
  if (highScores.dailyScores && SameLocalDay(highScores.dailyScores->currentScoreDate, now)) return;
  // Makes a new object instead of clearing the old one, so copies of the entry taken earlier keep
  // the totals they had.
  highScores.dailyScores = std::make_shared<DailyScores>();
  highScores.dailyScores->currentScoreDate = now;
}

void EndlessModeSaveDataHandler::ProcessRunStats(const StatisticsTrackerState& runStats, const ZK::DateTime& now) {
  HighScores* h = CurrentWorldHighScores();
  if (!h) return;
  h->lastScore = runStats.Score();
  SetDirty();
  // Assigned on every run, so a run that does not beat the best clears the flag left by an earlier
  // one.
  h->IsNewHighScore = KeepBest(h->highScore, runStats.Score());
  KeepBest(h->highScoreBeforeRevive, runStats.ScoreBeforeRevive());
  KeepBest(h->softCurrency, runStats.SoftCurrency());
  KeepBest(h->hardCurrency, runStats.HardCurrency());
  KeepBest(h->bonusLetterCurrency, runStats.BonusLetterCurrency());
  KeepBest(h->jumps, runStats.Jumps());
  KeepBest(h->flips, runStats.TotalFlips());
  KeepBest(h->airtime, runStats.GetJumpData().airtime);
  KeepBest(h->distanceTraveled, runStats.Distance());
  KeepBest(h->distanceTraveledOnRoad, runStats.DistanceOnRoad());
  ++h->totalWorldRuns;
  // Must come before the totals are used below: it creates them when null and replaces those of
  // another day.
  ValidateDailyScores(*h, now);
  // The chunk the run ended in does not count.
  const std::int32_t chunks = std::max(runStats.ChunksPassed() - 1, 0);
  DailyScores& daily = *h->dailyScores;
  ++daily.runs;
  daily.totalScore += runStats.Score();
  daily.totalChunksPassed += chunks;
  daily.totalDistance += runStats.Distance();
  daily.totalDistanceOnRoad += runStats.DistanceOnRoad();
  // A lifetime sum that no new day resets. A run with ChunksPassed at 5 adds 4, and one with 0
  // adds 0 because of the lower bound.
  h->chunksPassed += chunks;
}

std::int32_t EndlessModeSaveDataHandler::ChunksCompleteCurrentForBonusLetter() {
  return Data().chunksCompleteCurrentForBonusLetter;
}

std::int32_t EndlessModeSaveDataHandler::ChunksCompleteTargetForBonusLetter() {
  return Data().chunksCompleteTargetForBonusLetter;
}

void EndlessModeSaveDataHandler::ResetChunksForBonusLetter() {
  // Only the progress goes back to zero; the target keeps its value until it is set separately.
  Data().chunksCompleteCurrentForBonusLetter = 0;
  SetDirty();
}

void EndlessModeSaveDataHandler::SetChunksCompleteTargetForBonusLetter(std::int32_t target) {
  // Stored without a range check, because -1 and 0 carry meanings of their own.
  Data().chunksCompleteTargetForBonusLetter = target;
  SetDirty();
}

void EndlessModeSaveDataHandler::CompleteChunkForBonusLetter() {
  // Only counts; comparing the count with the target is left to the callers.
  ++Data().chunksCompleteCurrentForBonusLetter;
  SetDirty();
}

std::unique_ptr<EndlessModeSaveData> EndlessModeSaveDataHandler::HandleUpgrade(
    const ZK::SaveSystem::SaveDataWrapper& loaded) {
  std::unique_ptr<EndlessModeSaveData> state = AssetSaveHandler<EndlessModeSaveData>::HandleUpgrade(loaded);
  // The base class builds the state, so its null result is passed on before the entries are
  // touched.
  if (!state) return state;
  // Replaces the count outright: a high score of 1200 gives 1 run, one of 0 gives 0.
  for (HighScores& entry : state->highestScores) entry.totalWorldRuns = entry.highScore > 0 ? 1 : 0;
  return state;
}

}  // namespace flipride
