#pragma once

#include <cstdint>

#include "core/time/TimeSpan.h"
#include "core/values/CurrencyType.h"
#include "core/values/MinMaxFloat.h"
#include "engine/asset/Asset.h"
#include "engine/asset/Fields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "gameplay/modes/BonusModeSaveDataHandler.h"
#include "gameplay/modes/IModeSettings.h"
#include "gameplay/modes/JumpBonusScore.h"
#include "gameplay/scoring/PickupController.h"
#include "gameplay/track/BaseChunkProcess.h"
#include "gameplay/track/ChunkCollection.h"
#include "gameplay/worlds/ModeVisualSettings.h"

namespace engine {
class GameObject;
}

namespace ZK {
template <class TAsset>
class Addressable;
}

namespace flipride {

class FlowDirectorConfig;

// The daily bonus and the bonus ride. The daily bonus resets at UTC
// midnight of trusted time and counts as on cooldown while trusted time is
// not valid.
class BonusModeSettings : public engine::Asset, public IModeSettings {
 public:
  // Soft currency paid when the letters are claimed, and its factor after a
  // rewarded video.
  std::int32_t bonusCurrencyOnClaim = 400;
  std::int32_t bonusCurrencyRVMultiplier = 2;
  // Seconds of a bonus ride, and the seconds left when the HUD warns.
  std::int32_t bonusRunDuration = 40;
  std::int32_t bonusRunAlmostOver = 5;
  engine::Ref<BonusModeSaveDataHandler> bonusModeState;
  // Turns score into currency during a ride.
  engine::Ref<flipride::PickupController> pickupController;
  CurrencyType scoreRewardTypeOverride = CurrencyType::Soft;
  flipride::JumpBonusScore jumpBonusScore;
  // Progress per real second of the slow-down at the end of a ride.
  float endSlowdownSpeed = 1.0f;
  // Speed of the bike's entry and exit scaling.
  float exitScaleSpeed = 3.0f;
  // The gems within this radius of the bike are pulled in at the end.
  float currencyPickupRadius = 3.0f;
  // Seconds a pulled gem takes to reach the bike, and its spin.
  ZK::MinMaxFloat currencyPullTime{0.7f, 1.2f};
  ZK::MinMaxFloat currencyRotationalSpeed{0.7f, 1.2f};
  // Spin factor over the pull (0 to 1).
  engine::AnimationCurve currencyRotationalCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
  // Layers of the gem colliders.
  int pickupLayer = -1;
  // The ride's road: the bonus-ride chunk collection, the process that puts
  // gems on it, the ride's own colours and the portal the bike comes out of
  // and rides into.
  engine::Ref<ChunkCollection> bonusRideChunks;
  engine::Ref<BaseChunkProcess> bonusChunkProcess;
  engine::Ref<ModeVisualSettings> visualSettings;
  engine::Ref<engine::GameObject> portalTemplate;

  template <class V>
  void Fields(V& v) {
    constexpr auto N = engine::FieldFlags::NonNegative;
    v("bonusCurrencyOnClaim", bonusCurrencyOnClaim, N);
    v("bonusCurrencyRVMultiplier", bonusCurrencyRVMultiplier, N);
    v("bonusRunDuration", bonusRunDuration, N);
    v("bonusRunAlmostOver", bonusRunAlmostOver, N);
    v("bonusModeState", bonusModeState);
    v("pickupController", pickupController);
    v("scoreRewardTypeOverride", scoreRewardTypeOverride);
    v("jumpBonusScore", jumpBonusScore);
    v("endSlowdownSpeed", endSlowdownSpeed, engine::FieldFlags::Positive);
    v("exitScaleSpeed", exitScaleSpeed, engine::FieldFlags::Positive);
    v("currencyPickupRadius", currencyPickupRadius, N);
    v("currencyPullTime", currencyPullTime);
    v("currencyRotationalSpeed", currencyRotationalSpeed);
    v("currencyRotationalCurve", currencyRotationalCurve);
    v("pickupLayer", pickupLayer);
    v("bonusRideChunks", bonusRideChunks);
    v("bonusChunkProcess", bonusChunkProcess);
    v("visualSettings", visualSettings);
    v("portalTemplate", portalTemplate);
  }

  // ---- IModeSettings ----
  bool TracksScore() const override { return false; }
  bool TracksTime() const override { return false; }
  bool ComplimentLanding() const override { return true; }
  flipride::JumpBonusScore* GetJumpBonusScore() const override {
    return const_cast<flipride::JumpBonusScore*>(&jumpBonusScore);
  }
  JumpBonusTimeReduction* GetJumpBonusTimeReduction() const override { return nullptr; }
  ModeVisualSettings* VisualSettings() const override { return visualSettings.Get(); }

  // The ride's road and its gems; no background or flow configuration of
  // its own.
  ChunkCollection* BonusChunkCollection() const { return bonusRideChunks.Get(); }
  BaseChunkProcess* BonusChunkProcess() const { return bonusChunkProcess.Get(); }
  const ZK::Addressable<ChunkCollection>* BonusBackgroundChunkCollection() const { return nullptr; }
  flipride::FlowDirectorConfig* FlowDirectorConfig() const { return nullptr; }
  std::int32_t BonusRunDuration() const { return bonusRunDuration; }
  std::int32_t BonusRunAlmostOver() const { return bonusRunAlmostOver; }
  flipride::PickupController* PickupController() const { return pickupController.Get(); }
  CurrencyType ScoreRewardTypeOverride() const { return scoreRewardTypeOverride; }
  BonusModeSaveDataHandler* BonusModeState() const { return bonusModeState.Get(); }

  // ---- the daily bonus ----
  // Claimed on today's UTC date.
  bool IsDailyBonusClaimed() const;
  // False while trusted time is not valid; else last claimed before today.
  bool IsNotOnCooldown() const;
  // From now to the next UTC midnight.
  ZK::TimeSpan TimeTillBonusReset() const;
  // The rank unlocks the bonus, and it was claimed before or a letter is
  // held.
  bool ShouldShowBonusLetterButton() const;
  // The player rank unlocks the daily bonus and the bonus letters; true
  // while no rank is kept.
  static bool IsBonusUnlocked();

 private:
  ZK::DateTime LastClaimed() const;
};

}  // namespace flipride
