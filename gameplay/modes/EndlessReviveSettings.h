#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/values/Percentage.h"
#include "engine/asset/Fields.h"
#include "engine/object/Ref.h"
#include "gameplay/modes/ReviveQualification.h"
#include "gameplay/run/ports/ShopPorts.h"

namespace flipride {

class RunState;
struct SlottedChallenge;

// When an endless run qualifies for a revive offer, and what a revive
// costs. The rules are tried in order (bonus letters, high score,
// challenges, distance) and the first one reached decides.
struct EndlessReviveSettings {
  // The outcome of one rule.
  struct QualificationResult {
    bool reached = false;
    std::int32_t percentage = 0;
    std::optional<ReviveChallengeSlot> slot;

    static QualificationResult DidNotQualify() { return {}; }
  };

  engine::Ref<flipride::RunState> runState;
  // The price of a revive paid with a rewarded video.
  PaymentDefinition adReviveSettings;
  // The base price of a revive paid in hard currency.
  PaymentDefinition hardCurrencyReviveSettings;
  // The most revives per run paid with a rewarded video (enforced by the
  // revive payment).
  std::int32_t rvRevivesPerRun = 1;
  // How close to the world's high score the run's score must be.
  ZK::Percentage highScore;
  // Kept with the settings; no rule reads it.
  ZK::Percentage highScoreMilestone;
  // How far a challenge's step progress must be.
  ZK::Percentage challenge;
  // The most letters that may still be missing for the letter incentive.
  std::int32_t bonusLetters = 0;
  // The next letter may be at most this many chunks away for that incentive.
  std::int32_t chunksAwayFromNextBonusLetter = 0;
  // The distance that qualifies a run when no incentive does.
  std::int32_t minimumDistance = 30;
  bool logVerbose = false;
  bool logDecision = false;

  template <class V>
  void Fields(V& v) {
    v("runState", runState);
    v("adReviveSettings", adReviveSettings);
    v("hardCurrencyReviveSettings", hardCurrencyReviveSettings);
    v("rvRevivesPerRun", rvRevivesPerRun, engine::FieldFlags::NonNegative);
    v("highScore", highScore);
    v("highScoreMilestone", highScoreMilestone);
    v("challenge", challenge);
    v("bonusLetters", bonusLetters, engine::FieldFlags::NonNegative);
    v("chunksAwayFromNextBonusLetter", chunksAwayFromNextBonusLetter, engine::FieldFlags::NonNegative);
    v("minimumDistance", minimumDistance, engine::FieldFlags::NonNegative);
    v("logVerbose", logVerbose);
    v("logDecision", logDecision);
  }

  // The first rule reached decides; None with progress 0 when none is.
  std::shared_ptr<ReviveQualificationData> CheckAllReviveQualifications(RunState& state) const;

  // Reached when min < current < max and (current - min) / (max - min) is at
  // least the chance; the percentage is that fraction x 100, an exact half
  // to the even neighbour.
  static QualificationResult Qualifies(const ZK::Percentage& percentage, float min, float max, float current);
  QualificationResult QualifiesWithScore(float target, float current) const {
    return Qualifies(highScore, 0.0f, target, current);
  }

  const PaymentDefinition& GetAdDefinition() const { return adReviveSettings; }
  // A copy of the hard-currency price doubled for every revive already taken
  // in the run; it saturates at the int32 limits rather than overflowing.
  PaymentDefinition GetHardDefinition() const;

  QualificationResult QualifiesWithBonusMeter() const;
  QualificationResult QualifiesWithHighScore(const RunState& state) const;
  QualificationResult QualifiesWithChallenges() const;
  QualificationResult QualifiesWithDistance(const RunState& state) const;
  // The progress rule of one challenge.
  QualificationResult QualifiesWithChallenge(const SlottedChallenge& challenge) const;
};

}  // namespace flipride
