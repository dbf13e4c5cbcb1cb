#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/IModeSettings.h"

namespace flipride {

// Presents a TimedRunMode like an endless run of its world.
class TimedRunModeSettings : public IModeSettings {
 public:
  bool TracksScore() const override { return true; }
  bool TracksTime() const override { return false; }
  bool ComplimentLanding() const override { return true; }
  JumpBonusScore* GetJumpBonusScore() const override { return nullptr; }
  JumpBonusTimeReduction* GetJumpBonusTimeReduction() const override { return nullptr; }
  // The current world's colour set.
  ModeVisualSettings* VisualSettings() const override;
};

// An endless-style run of a world without a road: the run ends on its own,
// with an obstacle death, `runSeconds` of game time after it started. It
// stands in for the endless mode until that exists, so that boot, menu,
// run, run end and the return to the menu can be played through.
class TimedRunMode : public BaseMode {
 public:
  static constexpr float DEFAULT_RUN_SECONDS = 3.0f;

  explicit TimedRunMode(std::int32_t worldIndex, float runSeconds = DEFAULT_RUN_SECONDS);
  ~TimedRunMode() override;

  std::int32_t WorldID() const { return worldIndex_; }
  float RunSeconds() const { return runSeconds_; }
  int BeginCount() const { return beginCount_; }
  int InitializeCount() const { return initializeCount_; }
  int FinishedCount() const { return finishedCount_; }

  RunMode GetRunMode() const override { return RunMode::Endless; }
  // "TestMode_World<n>": analytics placements and mode equality use the
  // name, so it stays as first shipped.
  std::string UniqueName() const override;
  bool SpawnsSoftCurrency() const override { return true; }
  bool AutoClaimRewards() const override { return false; }
  ChunkCollection* RoadChunks() const override { return nullptr; }
  const ZK::Addressable<ChunkCollection>* BackgroundChunks() const override { return nullptr; }
  FlowDirectorConfig* GetFlowDirectorConfig() const override { return nullptr; }
  const IModeSettings* Settings() const override { return &settings_; }
  BaseChunkProcess* ChunkProcess() const override { return nullptr; }
  bool AreFtueChunksAllowed() const override { return true; }

  void Initialize(RunState& runState) override;
  void Begin(RunState& runState) override;
  void Finished(RunState& runState) override;
  bool ResumeWithRevive(RunState& runState, engine::Asset* paymentHandler, std::function<void()> die,
                        std::function<void()> revive) override;
  std::shared_ptr<RewardSet> GetRewards(RunState& runState) override;

 private:
  static engine::Routine EndAfter(RunState* runState, float seconds, std::shared_ptr<bool> alive);
  void StopEnding();

  std::int32_t worldIndex_;
  float runSeconds_;
  TimedRunModeSettings settings_;
  engine::RoutineHandle ending_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int beginCount_ = 0;
  int initializeCount_ = 0;
  int finishedCount_ = 0;
};

}  // namespace flipride
