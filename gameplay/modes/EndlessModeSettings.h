#pragma once

#include <cstdint>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "gameplay/modes/EndlessModeSaveDataHandler.h"
#include "gameplay/modes/EndlessReviveSettings.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/modes/JumpBonusScore.h"
#include "gameplay/modes/RequiredEntries.h"
#include "gameplay/modes/RewardMultipliers.h"

namespace ZK {
template <class TAsset>
class Addressable;
}

namespace flipride {

class ChunkCollection;
class Chunk;
class FlowDirectorConfig;
class RunState;

// One gem bracket: while the run's gems are below `gemThreshold`, gems go on
// the first `spawnX` chunks of every `spawnY`. A `spawnY` of 0 gives gems
// only while the chunk count is below `spawnX`; a negative one counts as
// its size (so -1 gives gems on every chunk while `spawnX` is above 0).
struct GemSpawningOverride {
  std::int32_t gemThreshold = 0;
  std::int32_t spawnX = 1;
  std::int32_t spawnY = 1;

  template <class V>
  void Fields(V& v) {
    v("gemThreshold", gemThreshold);
    v("spawnX", spawnX);
    v("spawnY", spawnY);
  }

  // Gems go on a chunk when `chunkCount` chunk changes have been made.
  bool AllowsGems(std::int32_t chunkCount) const;
};

// The configuration of endless runs: gem brackets, the high-score handler,
// the experience and soft-currency formulas, the scoring values and the
// revive rules. The road, the background and the flow configuration are the
// current world's, looked up on every read.
class EndlessModeSettings : public engine::Asset, public IModeSettings {
 public:
  std::vector<GemSpawningOverride> gemBrackets;
  engine::Ref<EndlessModeSaveDataHandler> endlessSaveDataHandler;
  EndlessRewardStack calculateExperience;
  EndlessRewardStack calculateSoftCurrency;
  flipride::JumpBonusScore jumpBonusScore;
  EndlessReviveSettings revive;

  template <class V>
  void Fields(V& v) {
    v("gemBrackets", gemBrackets);
    v("endlessSaveDataHandler", endlessSaveDataHandler);
    v("calculateExperience", calculateExperience);
    v("calculateSoftCurrency", calculateSoftCurrency);
    v("jumpBonusScore", jumpBonusScore);
    v("revive", revive);
    RequireEntries(v, "gemBrackets", gemBrackets);
  }

  // ---- IModeSettings ----
  bool TracksScore() const override { return true; }
  bool TracksTime() const override { return false; }
  bool ComplimentLanding() const override { return true; }
  flipride::JumpBonusScore* GetJumpBonusScore() const override {
    return const_cast<flipride::JumpBonusScore*>(&jumpBonusScore);
  }
  JumpBonusTimeReduction* GetJumpBonusTimeReduction() const override { return nullptr; }
  ModeVisualSettings* VisualSettings() const override;

  const EndlessReviveSettings& Revive() const { return revive; }
  EndlessModeSaveDataHandler* EndlessSaveDataHandler() const { return endlessSaveDataHandler.Get(); }
  const EndlessRewardStack& CalculateExperience() const { return calculateExperience; }
  const EndlessRewardStack& CalculateSoftCurrency() const { return calculateSoftCurrency; }

  // The current world's; null without one.
  ChunkCollection* RoadChunks() const;
  const std::vector<engine::Ref<Chunk>>* FtueRoadChunks() const;
  const ZK::Addressable<ChunkCollection>* BackgroundChunks() const;
  flipride::FlowDirectorConfig* FlowDirectorConfig() const;
};

}  // namespace flipride
