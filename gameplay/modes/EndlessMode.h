#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/modes/BaseMode.h"
#include "gameplay/modes/PersistentRoutine.h"

namespace flipride {

class EndlessModeSettings;

// The run mode of ordinary runs: an endless road in the current world, a
// revive offer after a crash, per-world high scores, and experience, soft
// currency and bonus letters for the menu to claim. The road, the flow
// configuration and the colours follow the world manager's current world;
// `worldID` names the mode (two endless modes of one world are the same
// mode) and goes into analytics.
class EndlessMode : public BaseMode {
 public:
  static constexpr const char* REWARD_CATEGORY = "Endless Reward";

  explicit EndlessMode(std::int32_t worldID, std::optional<std::int32_t> seed = std::nullopt);
  ~EndlessMode() override;
  EndlessMode(const EndlessMode&) = delete;
  EndlessMode& operator=(const EndlessMode&) = delete;

  std::int32_t WorldID() const { return worldID_; }
  std::optional<std::int32_t> Seed() const { return seed_; }
  bool IsTrackingRunTime() const { return updateRunRoutine_.IsRunning(); }

  RunMode GetRunMode() const override { return RunMode::Endless; }
  // "Endless_World" followed by the world id.
  std::string UniqueName() const override;
  bool SpawnsSoftCurrency() const override { return true; }
  // The menu claims the earnings.
  bool AutoClaimRewards() const override { return false; }
  ChunkCollection* RoadChunks() const override;
  const ZK::Addressable<ChunkCollection>* BackgroundChunks() const override;
  FlowDirectorConfig* GetFlowDirectorConfig() const override;
  const IModeSettings* Settings() const override;
  BaseChunkProcess* ChunkProcess() const override;
  bool AreFtueChunksAllowed() const override { return true; }

  void Initialize(RunState& runState) override;
  void Begin(RunState& runState) override;
  void Finished(RunState& runState) override;
  bool ResumeWithRevive(RunState& runState, engine::Asset* paymentHandler, std::function<void()> die,
                        std::function<void()> revive) override;
  std::shared_ptr<RewardSet> GetRewards(RunState& runState) override;

 protected:
  // The settings root's, read on every use; null without one.
  flipride::EndlessModeSettings* EndlessModeSettings() const;

 private:
  static engine::Routine UpdateRun(RunState* runState, std::shared_ptr<bool> alive);
  void StopRunTimeTracking();

  std::optional<std::int32_t> seed_;
  std::int32_t worldID_ = -1;
  PersistentRoutine updateRunRoutine_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace flipride
