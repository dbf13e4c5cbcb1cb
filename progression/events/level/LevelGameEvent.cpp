/*
 * Runs an event as a row of stages, each with one level to beat. When the save data is created,
 * DrawLevels picks the levels with a random generator seeded by the event's end date and stores
 * them, so later calls read the saved choice instead of drawing again. The current stage index
 * selects the level, time and reward for GameEventMode, and OnRunEnded moves it on after a win.
 * Saved levels and levelsSetup are matched by index.
 */
#include "progression/events/level/LevelGameEvent.h"

#include <algorithm>

#include "core/log/DevLog.h"
#include "engine/math/Random.h"
#include "gameplay/levels/LevelAsset.h"
#include "gameplay/levels/LevelCollection.h"
#include "gameplay/run/RunState.h"
#include "progression/events/level/LevelGameEventMode.h"

namespace flipride {

namespace {

LevelAsset* FindLevel(const std::string& id) {
  const LevelCollection* levels = LevelCollection::Instance();
  return levels ? levels->Find(ZK::LevelID(id)) : nullptr;
}

}  // namespace

// Folds both halves of the 64-bit tick count into 32 bits, so equal end dates give equal seeds. A
// high half of 5 and a low half of 3 give 5 ^ 3 = 6.
std::int32_t LevelGameEvent::SeedOf(ZK::DateTime endDate) {
  const auto ticks = static_cast<std::uint64_t>(endDate.Ticks());
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32));
}

// The index counts stages won: with 3 stages it reaches 3 after the last win. Without a state the
// answer is false.
bool LevelGameEvent::HasBeatAllLevels() const {
  return State() && State()->currentLevelIndex >= static_cast<std::int32_t>(levelsSetup.size());
}

void LevelGameEvent::SetLastLevelSeen() {
  if (!State()) return;
  State()->shownCompleteIndex = State()->currentLevelIndex;
  SetDirty();
}

// Without a state the override is an empty text; without drawn levels or a matching asset there is
// no override. The index is clamped, so with 3 levels and index 3 the last level's name stays.
std::optional<std::string> LevelGameEvent::OverrideDescription() const {
  const LevelGameEventSaveData* state = State();
  if (!state) return std::string();
  if (state->levels.empty()) return std::nullopt;
  const std::size_t stage =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(0, state->currentLevelIndex)), state->levels.size() - 1);
  const LevelAsset* level = FindLevel(state->levels[stage].id);
  if (!level) return std::nullopt;
  return level->DisplayName();
}

void LevelGameEvent::CreateSaveData(ZK::DateTime endDate) {
  // The base call goes first because the draw needs an existing state and takes its seed from the
  // end date in it.
  GameEvent::CreateSaveData(endDate);
  DrawLevels(*State());
}

// Up to 20 seeded draws per stage; the first level not taken yet wins, the
// 20th is taken even when it repeats one.
void LevelGameEvent::DrawLevels(LevelGameEventSaveData& state) const {
  engine::SeededRandom random(SeedOf(state.endDate));
  std::vector<const LevelAsset*> selected;
  // Sized before drawing so that each saved level has the same index as its setup entry.
  state.levels.assign(levelsSetup.size(), LevelGameEventRunDefinition{});
  const LevelCollection* collection = LevelCollection::Instance();
  for (std::size_t i = 0; i < levelsSetup.size(); ++i) {
    const LevelDifficulty difficulty = levelsSetup[i].difficulty;
    const LevelCollection::LevelList* candidates = !collection ? nullptr
                                                   : isTimed   ? &collection->LevelsOfTimedDifficulty(difficulty)
                                                               : &collection->LevelsOfDefaultDifficulty(difficulty);
    const LevelAsset* level = nullptr;
    for (std::int32_t draw = 0; candidates && !candidates->empty() && draw < GENERATING_SELECTED_LEVELS_MAX_FAIL_COUNT;
         ++draw) {
      level = (*candidates)[static_cast<std::size_t>(random.Next(0, static_cast<int>(candidates->size())))].Get();
      if (std::find(selected.begin(), selected.end(), level) == selected.end()) break;
    }
    if (!level) {
      ZK::DevLog::LogError(LOG_CATEGORY, "{0} failed to find unique level with difficulty", name());
      return;
    }
    selected.push_back(level);
    const std::optional<float> time = isTimed ? level->TimeFor(difficulty) : std::nullopt;
    // A time of -1 is stored when the event is not timed or the level has no time for this
    // difficulty.
    state.levels[i] = {level->UniqueName(), time.value_or(-1.0f)};
  }
}

bool LevelGameEvent::TryStartRun() {
  if (HasBeatAllLevels()) return true;
  return GameEvent::TryStartRun();
}

std::shared_ptr<BaseGameEventMode> LevelGameEvent::GameEventMode() {
  const LevelGameEventSaveData* state = State();
  const std::int32_t stage = CurrentLevelIndex();
  // The level comes from the save but the reward from the current setup, so the stage must exist
  // in both. With 3 saved levels and 2 setup entries, stage 2 gives null.
  if (!state || stage < 0 || stage >= static_cast<std::int32_t>(state->levels.size()) ||
      stage >= static_cast<std::int32_t>(levelsSetup.size())) {
    return nullptr;
  }
  const LevelGameEventRunDefinition& run = state->levels[static_cast<std::size_t>(stage)];
  return std::make_shared<LevelGameEventMode>(*this, ZK::LevelID(run.id), run.time,
                                              levelsSetup[static_cast<std::size_t>(stage)].reward);
}

std::string LevelGameEvent::DifficultyNameOfCurrentStage() const {
  const std::size_t stage = static_cast<std::size_t>(std::max(0, CurrentLevelIndex()));
  return stage < levelsSetup.size() ? std::string(engine::EnumToName(levelsSetup[stage].difficulty)) : std::string();
}

void LevelGameEvent::OnRunStarted(RunState& runState) {
  const auto* mode = dynamic_cast<const LevelGameEventMode*>(runState.Mode().get());
  GameEventAnalytics::Send(
      {"EventLevelStarted", mode ? mode->LevelName() : std::string(), DifficultyNameOfCurrentStage()});
}

void LevelGameEvent::OnRunEnded(RunState& runState) {
  const auto* mode = dynamic_cast<const LevelGameEventMode*>(runState.Mode().get());
  const RunEndState* end = runState.RunEndState();
  // A run without an end state counts as lost.
  const bool won = end && end->IsVictorious();
  // Sent before the index moves: afterwards DifficultyNameOfCurrentStage would name the next
  // stage, or be empty after the last one.
  GameEventAnalytics::Send({"EventLevelFinished", mode ? mode->LevelName() : std::string(), won ? "Won" : "Lost",
                            DifficultyNameOfCurrentStage(), std::to_string(mode ? mode->AttemptsDone() : 0)});
  if (won && State()) {
    ++State()->currentLevelIndex;
    SetDirty();
  }
}

}  // namespace flipride
