#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/RewardDefinition.h"
#include "gameplay/levels/LevelDifficulty.h"
#include "progression/events/GameEvent.h"

namespace flipride {

class LevelAsset;

// One stage of a level event: the difficulty its level is drawn from and
// the reward for winning it.
struct LevelGameEventSetup {
  LevelDifficulty difficulty = LevelDifficulty::Easy;
  RewardDefinition reward;

  template <class V>
  void Fields(V& v) {
    v("difficulty", difficulty);
    v("reward", reward);
  }
};

// The level drawn for a stage and its target time in seconds (-1: none).
struct LevelGameEventRunDefinition {
  static constexpr const char* XmlName = "LevelGameEventRunDefinition";

  std::string id;
  float time = -1.0f;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("time", time);
  }
};

class LevelGameEventSaveData : public BaseGameEventSaveData {
 public:
  static constexpr const char* XmlName = "LevelGameEventSaveData";

  // The stage to play; the stage count once all are won.
  std::int32_t currentLevelIndex = 0;
  // currentLevelIndex when the stage list was last shown.
  std::int32_t shownCompleteIndex = 0;
  std::vector<LevelGameEventRunDefinition> levels;

  template <class V>
  void Fields(V& v) {
    BaseGameEventSaveData::Fields(v);
    v("currentLevelIndex", currentLevelIndex);
    v("shownCompleteIndex", shownCompleteIndex);
    v("levels", levels);
  }
};

// A chain of level stages played in order as timed-level runs. The levels
// are drawn when the window opens, seeded by its end date, so one window
// always gives the same stages. Each entry into a stage gives
// `allowedAttempts` hearts; the level event does not count runs, so it
// never pays end rewards.
class LevelGameEvent : public GameEvent<LevelGameEventSaveData> {
 public:
  static constexpr const char* LOG_CATEGORY = "LevelGameEvent";
  static constexpr std::int32_t GENERATING_SELECTED_LEVELS_MAX_FAIL_COUNT = 20;

  std::vector<LevelGameEventSetup> levelsSetup;
  std::int32_t allowedAttempts = 3;
  // Draw from the levels' timed difficulties and use their times.
  bool isTimed = false;

  template <class V>
  void Fields(V& v) {
    GameEvent::Fields(v);
    v("levelsSetup", levelsSetup);
    v("allowedAttempts", allowedAttempts, engine::FieldFlags::Positive);
    v("isTimed", isTimed);
  }

  // The name term of the current stage's level (the last stage's once all
  // are won); an empty term without a state; none when the level is unknown.
  std::optional<std::string> OverrideDescription() const override;
  GameEventType EventType() const override { return GameEventType::Level; }
  void OnRunStarted(RunState& runState) override;
  void OnRunEnded(RunState& runState) override;
  std::int32_t GetPlace() const override { return 0; }
  void OnEventEnded() override {}
  std::vector<RewardDefinition> GetRewards() const override { return {}; }
  // Once every stage is won: spends and starts nothing, and says yes.
  bool TryStartRun() override;
  void CreateSaveData(ZK::DateTime endDate) override;
  std::shared_ptr<BaseGameEventMode> GameEventMode() override;

  std::int32_t CurrentLevelIndex() const { return State() ? State()->currentLevelIndex : 0; }
  std::int32_t ShownCompleteIndex() const { return State() ? State()->shownCompleteIndex : 0; }
  std::int32_t AllowedAttempts() const { return allowedAttempts; }
  bool IsTimed() const { return isTimed; }
  const std::vector<LevelGameEventSetup>& LevelsSetup() const { return levelsSetup; }
  bool HasBeatAllLevels() const;
  void SetLastLevelSeen();

  // The seed of a window: the low and high halves of its end's ticks.
  static std::int32_t SeedOf(ZK::DateTime endDate);

 private:
  void DrawLevels(LevelGameEventSaveData& state) const;
  std::string DifficultyNameOfCurrentStage() const;
};

}  // namespace flipride
