#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "progression/events/BaseGameEventMode.h"

namespace flipride {

class EndlessModeSettings;
class ScoreGameEvent;

// One showdown run: an endless run in the event's world on the endless
// settings, with at most `allowedRevives` revives through the endless
// revive offer. The run pays nothing itself; the event keeps its best
// score.
class ScoreGameEventMode : public BaseGameEventMode {
 public:
  static constexpr const char* UNIQUE_NAME = "ScoreShowdown";

  // Sets the world override to the event's world.
  explicit ScoreGameEventMode(ScoreGameEvent& gameEvent);

  BaseGameEvent* GameEvent() const override;
  std::int32_t ReviveCount() const { return reviveCount_; }

  RunMode GetRunMode() const override { return RunMode::ScoreShowdownEndless; }
  std::string UniqueName() const override { return UNIQUE_NAME; }
  bool SpawnsSoftCurrency() const override { return false; }
  bool AutoClaimRewards() const override { return false; }
  ChunkCollection* RoadChunks() const override;
  const ZK::Addressable<ChunkCollection>* BackgroundChunks() const override;
  FlowDirectorConfig* GetFlowDirectorConfig() const override;
  const IModeSettings* Settings() const override;
  BaseChunkProcess* ChunkProcess() const override;
  bool AreFtueChunksAllowed() const override { return false; }

  // The event's run end, then the world override is cleared.
  void Finished(RunState& runState) override;
  bool ResumeWithRevive(RunState& runState, engine::Asset* paymentHandler, std::function<void()> die,
                        std::function<void()> revive) override;
  std::shared_ptr<RewardSet> GetRewards(RunState& /*runState*/) override { return nullptr; }

 private:
  flipride::EndlessModeSettings* EndlessModeSettings() const;

  ScoreGameEvent* gameEvent_;
  std::int32_t reviveCount_ = 0;
};

}  // namespace flipride
