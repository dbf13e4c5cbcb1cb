#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/events/EventAction.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/levels/LevelDifficulty.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/PersistentRoutine.h"

namespace flipride {

class LevelAsset;
class LevelModeSettings;
class SceneSwitcher;

// The run mode of a timed level: the level's chunks laid out whole, a clock
// that runs from the first acceleration against the level's time for the
// chosen difficulty (flips take time off it), a finish line that wins the
// run, and a crash that respawns the bike at the current chunk after
// `reviveRespawnDelay` with the clock running on. A won run records its time
// as the level's best when it beats the stored one.
class LevelMode : public BaseMode {
 public:
  static constexpr const char* CATEGORY = "LevelMode";

  // Raised when the clock of a timed level runs out; the bike dies of it.
  static inline ZK::EventAction onOutOfTime;

  LevelMode(LevelAsset& level, LevelDifficulty difficulty);
  ~LevelMode() override;
  LevelMode(const LevelMode&) = delete;
  LevelMode& operator=(const LevelMode&) = delete;

  // Null once the asset is gone.
  LevelAsset* Level() const;
  LevelDifficulty Difficulty() const { return difficulty_; }
  // The level's time for the difficulty, in seconds; none: the run has no
  // clock to beat.
  std::optional<float> TimeLimit() const;
  // The limit minus the run timer's elapsed time after its reductions.
  std::optional<float> RemainingTime(const RunState& runState) const;
  bool IsWatchingClock() const { return clock_.IsRunning(); }

  RunMode GetRunMode() const override { return RunMode::TimedLevel; }
  // The level's unique name ("1-3"), which also seeds the road.
  std::string UniqueName() const override;
  bool SpawnsSoftCurrency() const override { return false; }
  bool AutoClaimRewards() const override { return false; }
  // The level's chunks, in order.
  ChunkCollection* RoadChunks() const override;
  // The background of the level's world.
  const ZK::Addressable<ChunkCollection>* BackgroundChunks() const override;
  FlowDirectorConfig* GetFlowDirectorConfig() const override { return nullptr; }
  // The level service's settings; null without the service.
  const IModeSettings* Settings() const override;
  BaseChunkProcess* ChunkProcess() const override { return nullptr; }
  bool AreFtueChunksAllowed() const override { return false; }

  void Initialize(RunState& runState) override;
  void Begin(RunState& runState) override;
  void Finished(RunState& runState) override;
  // No revive after running out of time, a cancel or a restart; any other
  // death respawns the bike after the settings' delay, free.
  bool ResumeWithRevive(RunState& runState, engine::Asset* paymentHandler, std::function<void()> die,
                        std::function<void()> revive) override;
  // Levels pay nothing of their own.
  std::shared_ptr<RewardSet> GetRewards(RunState& /*runState*/) override { return nullptr; }

  // The level list's start of a run.
  static void Play(SceneSwitcher& switcher, LevelAsset& level, LevelDifficulty difficulty);

 private:
  const LevelModeSettings* LevelSettings() const;
  engine::Routine WatchClock(RunState* runState);
  void RunOutOfTime(RunState& runState);
  engine::Routine ReviveAfterDelay(RunState* runState, float delay, std::function<void()> revive);
  void RecordBestTime(const RunState& runState) const;

  engine::Ref<LevelAsset> level_;
  std::string uniqueName_;
  LevelDifficulty difficulty_;
  std::unique_ptr<ChunkCollection> road_;
  PersistentRoutine clock_;
  PersistentRoutine revive_;
};

}  // namespace flipride
