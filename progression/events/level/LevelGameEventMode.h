#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/collections/UniqueID.h"
#include "core/events/EventAction.h"
#include "economy/rewards/RewardDefinition.h"
#include "engine/routine/Routine.h"
#include "gameplay/modes/LevelMode.h"
#include "gameplay/modes/PersistentRoutine.h"
#include "gameplay/run/ports/ProgressionPorts.h"
#include "progression/events/BaseGameEventMode.h"

namespace flipride {

class LevelAsset;
class LevelGameEvent;
class LevelModeSettings;

// One run of a level-event stage: the stage's level laid out whole as a
// timed level, with hearts. Every death but a cancel costs a heart and
// respawns the bike at the current chunk with the run timer back at zero;
// the death with no heart left offers a try-again (a fresh set of hearts for
// the event's ticket cost) when the player can afford it, else ends the run.
// A stage with a target time kills the bike with OutOfTime once the
// elapsed time after flip reductions passes it.
class LevelGameEventMode : public BaseGameEventMode, public ILevelEventMode {
 public:
  static constexpr const char* LOG_CATEGORY = "LevelGameEventMode";

  // The bike dies of it; shared with the timed levels, whose players
  // already listen.
  static inline ZK::EventAction& onOutOfTime = LevelMode::onOutOfTime;
  // Hearts left after the one just lost.
  static inline ZK::EventActionOf<std::int32_t> onLoseAttempt;
  // A try-again refilled the hearts.
  static inline ZK::EventAction onResetAttempts;

  LevelGameEventMode(LevelGameEvent& gameEvent, const ZK::LevelID& level, float time, RewardDefinition reward);
  ~LevelGameEventMode() override;
  LevelGameEventMode(const LevelGameEventMode&) = delete;
  LevelGameEventMode& operator=(const LevelGameEventMode&) = delete;

  BaseGameEvent* GameEvent() const override;
  bool IsTimed() const override;
  // Null when the level is unknown.
  LevelAsset* Level() const;
  std::string LevelName() const { return levelID_.UniqueName(); }
  const RewardDefinition& Reward() const { return reward_; }
  std::optional<float> TargetTime() const { return targetTime_; }
  std::int32_t AllowedAttempts() const { return allowedAttempts_; }
  std::int32_t AttemptsDone() const { return totalAttempts_; }
  bool IsPlayerDead() const { return isPlayerDead_; }
  bool IsTrackingTime() const { return trackTimeRoutine_.IsRunning(); }

  RunMode GetRunMode() const override { return RunMode::TimedLevel; }
  std::string UniqueName() const override;
  bool SpawnsSoftCurrency() const override { return false; }
  bool AutoClaimRewards() const override { return false; }
  ChunkCollection* RoadChunks() const override;
  const ZK::Addressable<ChunkCollection>* BackgroundChunks() const override;
  FlowDirectorConfig* GetFlowDirectorConfig() const override { return nullptr; }
  const IModeSettings* Settings() const override;
  BaseChunkProcess* ChunkProcess() const override { return nullptr; }
  bool AreFtueChunksAllowed() const override { return false; }

  void Initialize(RunState& runState) override;
  void Begin(RunState& runState) override;
  void Finished(RunState& runState) override;
  bool ResumeWithRevive(RunState& runState, engine::Asset* paymentHandler, std::function<void()> die,
                        std::function<void()> revive) override;
  std::shared_ptr<RewardSet> GetRewards(RunState& runState) override;

  // One attempt begins: a heart less, one attempt more.
  void OnStartAttempt();

 private:
  const LevelModeSettings* ModeSettings() const;
  engine::Routine TrackTime(RunState* runState);
  engine::Routine ReviveSequence(RunState* runState, std::function<void()> die, std::function<void()> revive);
  void TryAgain();
  void Respawn(RunState& runState, const std::function<void()>& revive);
  void RecordBestTime(const RunState& runState) const;

  LevelGameEvent* gameEvent_;
  ZK::LevelID levelID_;
  RewardDefinition reward_;
  std::optional<float> targetTime_;
  // The stage's level as a timed level: its road, background and settings.
  std::unique_ptr<LevelMode> stage_;
  std::int32_t allowedAttempts_ = 0;
  std::int32_t totalAttempts_ = 0;
  bool isPlayerDead_ = false;
  bool triedAgain_ = false;
  RunState* runStateReference_ = nullptr;
  PersistentRoutine trackTimeRoutine_;
  PersistentRoutine delayedReviveRoutine_;
};

}  // namespace flipride
