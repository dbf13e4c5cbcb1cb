#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/asset/Fields.h"

namespace flipride {

// Why a run is offered a revive; a value above 0 qualifies.
enum class ReviveQualification : std::int32_t {
  NoRevivesLeft = -1,
  None = 0,
  Distance = 1,
  Score = 2,
  Challenge = 3,
  BonusMeter = 4,
  Cheat = 5,
};
ENGINE_ENUM_NAMES(ReviveQualification, NoRevivesLeft, None, Distance, Score, Challenge, BonusMeter, Cheat)

inline bool Qualifies(ReviveQualification reason) { return static_cast<std::int32_t>(reason) > 0; }

// The challenge slot that decided an offer.
struct ReviveChallengeSlot {
  std::int32_t slot = -1;
  // Class name of the challenge assigned to the slot.
  std::string challengeClassName;
};

// Why one offer was made, built once per offer.
class ReviveQualificationData {
 public:
  ReviveQualificationData(ReviveQualification why, std::int32_t reached) : reason(why), progress(reached) {}
  ReviveQualificationData(ReviveChallengeSlot slot, std::int32_t reached)
      : reason(ReviveQualification::Challenge), progress(reached), challengeSlot(std::move(slot)) {}

  ReviveQualification reason = ReviveQualification::None;
  // The percentage the deciding rule reached.
  std::int32_t progress = 0;
  // Written by the revive popup: how long the offer was shown, seconds.
  float timeShown = 0.0f;
  // Set when the reason is Challenge.
  std::optional<ReviveChallengeSlot> challengeSlot;
};

}  // namespace flipride
