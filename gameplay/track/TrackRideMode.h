#pragma once

#include "gameplay/modes/BaseMode.h"

namespace flipride {

// The mode of a ride on a hand-made track: no generated road, no rewards, no
// revive. The run ends at the first crash or at the track's finish.
class TrackRideMode : public BaseMode {
 public:
  RunMode GetRunMode() const override { return RunMode::Endless; }
  // Reported in analytics placements; kept as first shipped.
  std::string UniqueName() const override { return "TestTrack"; }
  bool SpawnsSoftCurrency() const override { return false; }
  bool AutoClaimRewards() const override { return false; }
  ChunkCollection* RoadChunks() const override { return nullptr; }
  const ZK::Addressable<ChunkCollection>* BackgroundChunks() const override { return nullptr; }
  FlowDirectorConfig* GetFlowDirectorConfig() const override { return nullptr; }
  const IModeSettings* Settings() const override { return nullptr; }
  BaseChunkProcess* ChunkProcess() const override { return nullptr; }
  bool AreFtueChunksAllowed() const override { return false; }
  void Initialize(RunState&) override {}
  void Begin(RunState&) override {}
  void Finished(RunState&) override {}
  bool ResumeWithRevive(RunState&, engine::Asset*, std::function<void()>, std::function<void()>) override {
    return false;
  }
  std::shared_ptr<RewardSet> GetRewards(RunState&) override { return nullptr; }
};

}  // namespace flipride
