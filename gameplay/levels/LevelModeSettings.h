#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "gameplay/levels/LevelCollection.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/modes/JumpBonusScore.h"

namespace flipride {

// The settings of timed levels and of the level service: the level
// collection, the delays of a level's screens and how landed jumps take
// time off the level's clock.
class LevelModeSettings : public engine::Asset, public IModeSettings {
 public:
  engine::Ref<LevelCollection> collection;
  // Seconds before the bike respawns after a revive in a level.
  float reviveRespawnDelay = 1.0f;
  float delayShowTryAgainPopUp = 1.0f;
  float delayShowHeartsOnEventStart = 0.75f;
  float delayHideHearts = 1.0f;
  flipride::JumpBonusTimeReduction jumpBonusTimeReduction;

  template <class V>
  void Fields(V& v) {
    constexpr auto N = engine::FieldFlags::NonNegative;
    v("collection", collection);
    v("reviveRespawnDelay", reviveRespawnDelay, N);
    v("delayShowTryAgainPopUp", delayShowTryAgainPopUp, N);
    v("delayShowHeartsOnEventStart", delayShowHeartsOnEventStart, N);
    v("delayHideHearts", delayHideHearts, N);
    v("jumpBonusTimeReduction", jumpBonusTimeReduction);
  }

  // ---- IModeSettings ----
  bool TracksScore() const override { return false; }
  bool TracksTime() const override { return true; }
  bool ComplimentLanding() const override { return false; }
  JumpBonusScore* GetJumpBonusScore() const override { return nullptr; }
  flipride::JumpBonusTimeReduction* GetJumpBonusTimeReduction() const override {
    return const_cast<flipride::JumpBonusTimeReduction*>(&jumpBonusTimeReduction);
  }
  // The current world's colours.
  ModeVisualSettings* VisualSettings() const override;

  LevelCollection* Collection() const { return collection.Get(); }
  float ReviveRespawnDelay() const { return reviveRespawnDelay; }
  float DelayShowTryAgainPopUp() const { return delayShowTryAgainPopUp; }
  float DelayShowHeartsOnEventStart() const { return delayShowHeartsOnEventStart; }
  float DelayHideHearts() const { return delayHideHearts; }
};

}  // namespace flipride
